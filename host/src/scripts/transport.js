// Carries bridge calls to the host over the `ipc` scheme, falling back to the
// web view's native channel when the scheme is blocked. The key stays in this closure.
(function () {
  const internals = window.__SHELL_INTERNALS__;
  if (!internals || internals.postMessage) return;
  const osName = __QV_OS_NAME__;
  const fetchChannelDataCommand = __QV_CHANNEL_FETCH__;
  // Frames of another origin than the top page get no key: the native channel cannot
  // tell the host which frame posted, so the key must not reach a foreign frame.
  const sameOriginAsTop = (() => {
    if (window === window.top) return true;
    try {
      return window.top.location.origin === window.location.origin;
    } catch {
      return false;
    }
  })();
  const invokeKey = sameOriginAsTop ? __QV_INVOKE_KEY__ : '';
  const processIpcMessage = __QV_SERIALIZE_FN__;
  const bridgeBase = osName === 'windows' ? 'http://ipc.localhost/' : 'ipc://localhost/';
  let useCustomProtocol = true;

  // The web view's native message channel, as the page global `ipc`. Taken before any
  // page script runs, so a page that replaces the global cannot intercept posted calls.
  const webkitChannel = (() => {
    const handlers = window.webkit && window.webkit.messageHandlers;
    const handler = handlers && handlers.ipc;
    return handler ? Object.freeze({ postMessage: (text) => handler.postMessage(text) }) : null;
  })();
  if (webkitChannel && window.ipc === undefined) {
    Object.defineProperty(window, 'ipc', { value: webkitChannel, writable: false, configurable: false });
  }

  function sendPosted(message) {
    const { cmd, callback, error, payload, options } = message;
    const channel = webkitChannel;
    if (!channel) {
      internals.runCallback(error, 'the native channel of this web view is unavailable');
      return;
    }
    const { contentType, data } = processIpcMessage(payload);
    let posted = null;
    if (contentType === 'application/json') {
      posted = data === undefined ? null : JSON.parse(data);
    } else {
      posted = ArrayBuffer.isView(data)
        ? Array.from(new Uint8Array(data.buffer, data.byteOffset, data.byteLength))
        : Array.from(new Uint8Array(data));
    }
    const answer = channel.postMessage(JSON.stringify({
      cmd,
      callback,
      error,
      options: { ...options, customProtocolIpcBlocked: true },
      payload: posted,
      __SHELL_INVOKE_KEY__: invokeKey,
    }));
    // The host answers in this frame through the channel's reply; a host that cannot
    // reply runs the callback in the page instead.
    if (answer && typeof answer.then === 'function') answer.then(deliverPostedReply, () => {});
  }

  function deliverPostedReply(text) {
    if (typeof text !== 'string') return;
    const reply = JSON.parse(text);
    if (typeof reply.console === 'string') {
      console.error(reply.console);
      return;
    }
    const run = (value) => internals.runCallback(reply.callback, value);
    if (typeof reply.channel === 'string') {
      internals
        .invoke(fetchChannelDataCommand, null, { headers: { 'Shell-Channel-Id': reply.channel } })
        .then(run, run);
    } else if (Array.isArray(reply.bytes)) {
      run(Uint8Array.from(reply.bytes).buffer);
    } else {
      run(reply.value);
    }
  }

  function readReply(response) {
    const contentType = (response.headers.get('Content-Type') || '').split(',')[0].trim();
    if (contentType === 'application/json') return response.json();
    if (contentType === 'text/plain') return response.text();
    return response.arrayBuffer();
  }

  function sendOverScheme(message) {
    const { cmd, callback, error, payload, options } = message;
    const { contentType, data } = processIpcMessage(payload);
    const headers = new Headers((options && options.headers) || {});
    headers.set('Content-Type', contentType);
    headers.set('Shell-Callback', String(callback));
    headers.set('Shell-Error', String(error));
    headers.set('Shell-Invoke-Key', invokeKey);
    fetch(bridgeBase + encodeURIComponent(cmd), { method: 'POST', body: data, headers }).then(
      (response) => {
        const target = response.headers.get('Shell-Response') === 'ok' ? callback : error;
        return readReply(response).then((value) => internals.runCallback(target, value));
      },
      () => {
        console.warn('[shell] the ipc scheme is blocked in this page; falling back to the native channel');
        useCustomProtocol = false;
        sendPosted(message);
      },
    );
  }

  function postMessage(message) {
    // Long answers to posted calls are parked by the host and fetched with
    // `fetchChannelDataCommand`; that fetch goes the same way as every other call.
    if (useCustomProtocol) {
      sendOverScheme(message);
    } else {
      sendPosted(message);
    }
  }

  internals.postMessage = postMessage;
  internals.ipc = (message) => internals.postMessage(message);
})();
