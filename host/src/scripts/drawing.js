// How this web view puts pages on screen: "software" when the host draws without a GPU, where
// every drawn pixel costs CPU time (WebKit hides the GL renderer's name from pages), otherwise
// "accelerated". Read-only: a page can neither change nor remove it.
(function () {
  if (Object.prototype.hasOwnProperty.call(window, '__SHELL_DRAWING__')) return;
  Object.defineProperty(window, '__SHELL_DRAWING__', {
    value: __QV_DRAWING__,
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
