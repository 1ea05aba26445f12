// Last of the injected scripts: nothing may change the bridge after this.
(function () {
  const internals = window.__SHELL_INTERNALS__;
  if (!internals || Object.isFrozen(internals)) return;
  Object.freeze(internals.metadata);
  Object.freeze(internals.plugins);
  Object.freeze(internals);
  Object.defineProperty(window, 'isShell', { value: true, writable: false, configurable: false });
})();
