// The bridge object every page finds. The transport script fills in `postMessage`
// and `ipc`, plug-in scripts add to `plugins`, and the last script freezes it.
(function () {
  if (window.__SHELL_INTERNALS__) return;
  const osName = __QV_OS_NAME__;
  const callbacks = new Map();

  function randomNumber() {
    return window.crypto.getRandomValues(new Uint32Array(1))[0];
  }

  function transformCallback(callback, once) {
    let id = randomNumber();
    while (callbacks.has(id)) id = randomNumber();
    callbacks.set(id, (value) => {
      if (once) callbacks.delete(id);
      return callback && callback(value);
    });
    return id;
  }

  function unregisterCallback(id) {
    callbacks.delete(id);
  }

  function runCallback(id, value) {
    const callback = callbacks.get(id);
    if (callback) {
      callback(value);
    } else {
      console.warn('[shell] no callback ' + id + ' is waiting for this answer; the page may have reloaded');
    }
  }

  const pending = [];
  let pendingTimer = null;
  function flushPending() {
    if (typeof internals.ipc !== 'function') return;
    clearInterval(pendingTimer);
    pendingTimer = null;
    while (pending.length) internals.ipc(pending.shift());
  }

  function invoke(cmd, args = {}, options) {
    return new Promise((resolve, reject) => {
      const callback = transformCallback((value) => {
        resolve(value);
        unregisterCallback(error);
      }, true);
      const error = transformCallback((value) => {
        reject(value);
        unregisterCallback(callback);
      }, true);
      const message = { cmd, callback, error, payload: args, options };
      if (typeof internals.ipc === 'function') {
        internals.ipc(message);
      } else {
        pending.push(message);
        if (!pendingTimer) pendingTimer = setInterval(flushPending, 50);
      }
    });
  }

  function convertFileSrc(filePath, protocol = 'asset') {
    const path = encodeURIComponent(filePath);
    return osName === 'windows'
      ? 'http://' + protocol + '.localhost/' + path
      : protocol + '://localhost/' + path;
  }

  const internals = {
    invoke,
    transformCallback,
    unregisterCallback,
    runCallback,
    callbacks,
    convertFileSrc,
    ipc: undefined,
    postMessage: undefined,
    metadata: {
      currentWindow: { label: __QV_WINDOW_LABEL__ },
      currentWebview: { label: __QV_WEBVIEW_LABEL__ },
    },
    plugins: {},
    pattern: { pattern: __QV_PATTERN__ },
  };
  Object.defineProperty(window, '__SHELL_INTERNALS__', {
    value: internals,
    writable: false,
    configurable: false,
    enumerable: false,
  });
})();
