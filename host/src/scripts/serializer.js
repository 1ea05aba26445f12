function (payload) {
  // Bytes go as they are. A Blob is never sent: WebKitGTK crashes reading a Blob body.
  if (payload instanceof ArrayBuffer || ArrayBuffer.isView(payload) || Array.isArray(payload)) {
    const data = Array.isArray(payload) ? new Uint8Array(payload) : payload;
    return { contentType: 'application/octet-stream', data };
  }
  const data = JSON.stringify(payload, (_key, value) => {
    if (value instanceof Map) return Object.fromEntries(value.entries());
    if (value instanceof Uint8Array) return Array.from(value);
    if (value instanceof ArrayBuffer) return Array.from(new Uint8Array(value));
    if (value !== null && typeof value === 'object' && typeof value.__SHELL_TO_IPC_KEY__ === 'function') {
      return value.__SHELL_TO_IPC_KEY__();
    }
    return value;
  });
  return { contentType: 'application/json', data };
}
