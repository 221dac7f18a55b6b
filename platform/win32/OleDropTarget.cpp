// SPDX-License-Identifier: MIT
#include "platform/win32/OleDropTarget.h"

#include "platform/win32/OleDraggedData.h"

namespace batch {

// Both interfaces answer with the same pointer, and each success adds a reference that the caller
// must release; a null out-pointer is refused before anything is written.
HRESULT OleDropTarget::QueryInterface(REFIID iid, void** object) {
  if (object == nullptr) return E_POINTER;
  if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDropTarget)) {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  *object = static_cast<IDropTarget*>(this);
  AddRef();
  return S_OK;
}

ULONG OleDropTarget::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

// The object frees itself when the last reference goes, and its private destructor makes this the
// only way; the control's ComRef and OLE's own references decide how long it lives.
ULONG OleDropTarget::Release() {
  const LONG left = InterlockedDecrement(&references_);
  if (left == 0) delete this;
  return static_cast<ULONG>(left);
}

// `chosen` starts as the effects the source allows, and the portable target narrows it in place;
// the wrapper over `data` lives only for this call.
HRESULT OleDropTarget::DragEnter(IDataObject* data, DWORD keys, POINTL, DWORD* effect) {
  DropEffects chosen = *effect;
  if (target_ == nullptr) {
    chosen = kEffectNone;
  } else {
    OleDraggedData dragged(data);
    target_->DragEnter(dragged, keys, chosen);
  }
  *effect = chosen;
  return S_OK;
}

HRESULT OleDropTarget::DragOver(DWORD keys, POINTL, DWORD* effect) {
  DropEffects chosen = *effect;
  if (target_ == nullptr) {
    chosen = kEffectNone;
  } else {
    target_->DragOver(keys, chosen);
  }
  *effect = chosen;
  return S_OK;
}

HRESULT OleDropTarget::DragLeave() {
  if (target_ != nullptr) target_->DragLeave();
  return S_OK;
}

HRESULT OleDropTarget::Drop(IDataObject* data, DWORD keys, POINTL, DWORD* effect) {
  // The drop only reads the list and queues its work: no handler runs in
  // here, so nothing can close the window while OLE waits for the answer.
  DropEffects chosen = kEffectNone;
  // A detached object answers E_FAIL with no effect, and so does a drop that the target declines.
  bool taken = false;
  if (target_ != nullptr) {
    chosen = *effect;
    OleDraggedData dragged(data);
    taken = target_->Drop(dragged, keys, chosen);
  }
  *effect = chosen;
  return taken ? S_OK : E_FAIL;
}

std::unique_ptr<Component> Win32DropTarget::Create(const ComponentContext& context) {
  const std::optional<DropTargetSettings> settings = DropTargetSettingsOf(context.entry);
  if (!settings) return nullptr;
  const auto host = reinterpret_cast<HWND>(context.host.Handle());
  return std::make_unique<Win32DropTarget>(*settings, context.events, context.entry.id, host);
}

Win32DropTarget::Win32DropTarget(const DropTargetSettings& settings, EventSink& events,
                                 ComponentId id, HWND host)
    : DropTarget(settings, events, id), host_(host), object_(new OleDropTarget(*this)) {}

// Revoking first drops OLE's registration reference. Detach then turns any drag still holding the
// object into "no effect", and the ComRef member releases the control's own reference after this
// body.
Win32DropTarget::~Win32DropTarget() {
  RevokeDragDrop(host_);
  object_->Detach();
}

bool Win32DropTarget::RegisterWithPlatform(NativeHandle window) {
  return RegisterDragDrop(reinterpret_cast<HWND>(window), object_.get()) == S_OK;
}

}  // namespace batch
