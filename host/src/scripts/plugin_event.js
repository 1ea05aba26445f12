// Lets the event API drop a listener without a round trip through the host.
(function () {
  if (window.__SHELL_EVENT_PLUGIN_INTERNALS__) return;
  Object.defineProperty(window, '__SHELL_EVENT_PLUGIN_INTERNALS__', {
    value: Object.freeze({
      unregisterListener(event, eventId) {
        window.__SHELL_INTERNALS__.unregisterCallback(eventId);
      },
    }),
    writable: false,
    configurable: false,
  });
})();
