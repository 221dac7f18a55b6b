// SPDX-License-Identifier: MIT
#pragma once
// The drop target control on Windows. The control registers its window with
// OLE; OLE talks to a small COM object that only translates notifications
// into the portable DropTarget's calls and its answers back.

#include <ole2.h>

#include "platform/win32/ComRef.h"
#include "shell/drop/DropTarget.h"

namespace batch {

// The IDropTarget that OLE holds. Its reference count starts at 1, the
// control's reference; OLE holds further ones while the window is registered
// or a drag is under way, so it may outlive the control. It then answers
// every notification with "no effect".
class OleDropTarget final : public IDropTarget {
 public:
  explicit OleDropTarget(DropTarget& target) : target_(&target) {}
  OleDropTarget(const OleDropTarget&) = delete;
  OleDropTarget& operator=(const OleDropTarget&) = delete;

  // The control is gone: nothing is handed on any more.
  void Detach() { target_ = nullptr; }

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL point,
                                      DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL point, DWORD* effect) override;
  HRESULT STDMETHODCALLTYPE DragLeave() override;
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL point,
                                 DWORD* effect) override;

 private:
  ~OleDropTarget() = default;

  LONG references_ = 1;
  DropTarget* target_;
};

class Win32DropTarget final : public DropTarget {
 public:
  // Nothing when the settings record cannot be read: the build then fails.
  static std::unique_ptr<Component> Create(const ComponentContext& context);
  Win32DropTarget(const DropTargetSettings& settings, EventSink& events, ComponentId id, HWND host);
  // Withdraws the host window's registration: the control goes with its
  // window, and no drop may reach it afterwards.
  ~Win32DropTarget() override;

  OleDropTarget& Object() { return *object_; }

 private:
  bool RegisterWithPlatform(NativeHandle window) override;

  HWND host_;
  ComRef<OleDropTarget> object_;
};

}  // namespace batch
