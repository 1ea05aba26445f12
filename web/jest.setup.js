// jsdom lacks ResizeObserver; the router measures layouts with it.
class ResizeObserverStub {
  observe() {}
  unobserve() {}
  disconnect() {}
}
global.ResizeObserver = global.ResizeObserver || ResizeObserverStub;

// The development runtime opens sockets; tests must never reach the network.
class OfflineWebSocket {
  constructor() {
    this.readyState = 3;
  }
  send() {}
  close() {}
  addEventListener() {}
  removeEventListener() {}
}
global.WebSocket = OfflineWebSocket;
