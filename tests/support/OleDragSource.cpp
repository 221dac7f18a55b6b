// SPDX-License-Identifier: MIT
#include "tests/support/OleDragSource.h"

#include <shlobj.h>

#include <cstring>
#include <utility>
#include <vector>

namespace batch::testing {
namespace {

HGLOBAL CopyBlock(HGLOBAL block) {
  const SIZE_T size = GlobalSize(block);
  HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
  std::memcpy(GlobalLock(copy), GlobalLock(block), size);
  GlobalUnlock(block);
  GlobalUnlock(copy);
  return copy;
}

// Offers its formats as global memory blocks, and nothing else; or, as a
// misbehaving source would, delivers them as streams all the same.
class OfferedData final : public IDataObject {
 public:
  using Formats = std::vector<std::pair<CLIPFORMAT, HGLOBAL>>;
  explicit OfferedData(Formats formats, bool asStream = false) : formats_(std::move(formats)), asStream_(asStream) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDataObject)) {
      *object = static_cast<IDataObject*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) delete this;
    return left;
  }

  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    const HRESULT offered = QueryGetData(format);
    if (offered != S_OK) return offered;
    const HGLOBAL block = Block(format->cfFormat);
    medium->pUnkForRelease = nullptr;
    if (asStream_) {
      medium->tymed = TYMED_ISTREAM;
      return CreateStreamOnHGlobal(CopyBlock(block), TRUE, &medium->pstm);
    }
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = CopyBlock(block);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    if (Block(format->cfFormat) == nullptr) return DV_E_FORMATETC;
    if ((format->tymed & TYMED_HGLOBAL) == 0) return DV_E_TYMED;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** formats) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    std::vector<FORMATETC> offered;
    for (const auto& [format, block] : formats_) offered.push_back({format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL});
    return SHCreateStdEnumFmtEtc(static_cast<UINT>(offered.size()), offered.data(), formats);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  ~OfferedData() {
    for (const auto& [format, block] : formats_) GlobalFree(block);
  }
  HGLOBAL Block(CLIPFORMAT wanted) const {
    for (const auto& [format, block] : formats_) {
      if (format == wanted) return block;
    }
    return nullptr;
  }

  LONG references_ = 1;
  Formats formats_;
  bool asStream_;
};

// Lets the drag run a few rounds over the target, then drops.
class DropSoon final : public IDropSource {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDropSource)) {
      *object = static_cast<IDropSource*>(this);
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // Lives on the stack of DragAndDrop.
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
    if (escape) return DRAGDROP_S_CANCEL;
    if (++rounds_ < 4) return S_OK;
    released_ = std::chrono::steady_clock::now();
    return DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
  // When the drop was asked for, as a user lets go of the button.
  std::chrono::steady_clock::time_point Released() const { return released_; }

 private:
  int rounds_ = 0;
  std::chrono::steady_clock::time_point released_;
};

void HoldKeys(bool control, bool shift) {
  BYTE keys[256];
  GetKeyboardState(keys);
  const BYTE down = 0x80;
  keys[VK_CONTROL] = keys[VK_LCONTROL] = control ? down : 0;
  keys[VK_SHIFT] = keys[VK_LSHIFT] = shift ? down : 0;
  SetKeyboardState(keys);
}

}  // namespace

// Each path followed by its zero, and one more zero after the last.
template <class Char>
HGLOBAL DropFilesOf(const std::vector<std::basic_string<Char>>& paths) {
  std::basic_string<Char> list;
  for (const auto& path : paths) list += path + Char{0};
  list += Char{0};
  const std::size_t bytes = list.size() * sizeof(Char);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + bytes);
  auto* header = static_cast<DROPFILES*>(GlobalLock(block));
  header->pFiles = sizeof(DROPFILES);
  header->fWide = sizeof(Char) > 1;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), bytes);
  GlobalUnlock(block);
  return block;
}

HGLOBAL NewDropFiles(const std::vector<std::string>& paths) { return DropFilesOf(paths); }
HGLOBAL NewDropFiles(const std::vector<std::wstring>& paths) { return DropFilesOf(paths); }

IDataObject* NewFileListData(const std::vector<std::string>& paths) {
  return new OfferedData({{CF_HDROP, NewDropFiles(paths)}});
}

IDataObject* NewFileListData(const std::vector<std::wstring>& paths) {
  return new OfferedData({{CF_HDROP, NewDropFiles(paths)}});
}

IDataObject* NewFileListStream(const std::vector<std::string>& paths) {
  return new OfferedData({{CF_HDROP, NewDropFiles(paths)}}, true);
}

namespace {

template <class Path>
IDataObject* CopiedFilesOf(const std::vector<Path>& paths, DWORD preferredEffect) {
  HGLOBAL effect = GlobalAlloc(GMEM_MOVEABLE, sizeof(DWORD));
  *static_cast<DWORD*>(GlobalLock(effect)) = preferredEffect;
  GlobalUnlock(effect);
  const auto preferred = static_cast<CLIPFORMAT>(RegisterClipboardFormatA(CFSTR_PREFERREDDROPEFFECT));
  return new OfferedData({{CF_HDROP, NewDropFiles(paths)}, {preferred, effect}});
}

}  // namespace

IDataObject* NewCopiedFilesData(const std::vector<std::string>& paths, DWORD preferredEffect) {
  return CopiedFilesOf(paths, preferredEffect);
}

IDataObject* NewCopiedFilesData(const std::vector<std::wstring>& paths, DWORD preferredEffect) {
  return CopiedFilesOf(paths, preferredEffect);
}

IDataObject* NewTextData(const std::string& text) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  return new OfferedData({{CF_TEXT, block}});
}

DragOutcome DragAndDrop(IDataObject* data, POINT at, DWORD allowed, bool control, bool shift) {
  SetCursorPos(at.x, at.y);
  HoldKeys(control, shift);
  DropSoon source;
  DragOutcome outcome{E_UNEXPECTED, DROPEFFECT_NONE};
  outcome.answer = DoDragDrop(data, &source, allowed, &outcome.effect);
  outcome.answeredAfterRelease = std::chrono::steady_clock::now() - source.Released();
  HoldKeys(false, false);
  return outcome;
}

}  // namespace batch::testing
