#pragma once
// The boundary around calls into an add-on library and around the host's accessers that add-ons
// call back. A foreign library's exceptions have no type of ours to catch by name, so this is
// the one place in the suite that catches everything: whatever an add-on raises stays on this
// side and the call answers its failure value.
//
// The host's own failures inside an accesser (our redraw running out of memory, say) must not
// reach the add-on either, nor be dropped: AddonHostCall posts them to the application, where
// they are raised again once the add-on's call has returned, so that the top-level handler
// reports them like any handler's failure.

#include <exception>

// Posts the host failure to the application's event loop, to be raised there; nothing without
// an application object.
void PostAddonHostFailure(const std::exception_ptr& error);

// Runs a call into an add-on; `failed` when it raises.
template <class TCall, class TResult>
TResult AddonCall(TCall call, TResult failed) {
  try {
    return call();
  } catch (...) {
    return failed;
  }
}

// The same for a call without result.
template <class TCall>
void AddonCallVoid(TCall call) {
  try {
    call();
  } catch (...) {
  }
}

// Runs the host's side of an accesser: our own exceptions (std::exception, a reader's false)
// are posted to the application, anything else came from an add-on and stays caught; the
// accesser then answers `failed`.
template <class TCall, class TResult>
TResult AddonHostCallOr(TCall call, TResult failed) {
  try {
    return call();
  } catch (const std::exception&) {
    PostAddonHostFailure(std::current_exception());
  } catch (bool) {
    PostAddonHostFailure(std::current_exception());
  } catch (...) {
  }
  return failed;
}

// The same for an accesser without result.
template <class TCall>
void AddonHostCall(TCall call) {
  AddonHostCallOr(
      [&] {
        call();
        return 0;
      },
      0);
}
