// The global script API: thin wrappers over the core plug-ins' commands.
(function () {
  if (window.__SHELL__) return;
  const internals = window.__SHELL_INTERNALS__;
  const invoke = (cmd, args = {}, options) => internals.invoke(cmd, args, options);
  const currentLabel = () => internals.metadata.currentWindow.label;
  const currentWebviewLabel = () => internals.metadata.currentWebview.label;

  class LogicalSize {
    constructor(width, height) { this.type = 'Logical'; this.width = width; this.height = height; }
    toPhysical(scale) { return new PhysicalSize(this.width * scale, this.height * scale); }
  }
  class PhysicalSize {
    constructor(width, height) { this.type = 'Physical'; this.width = width; this.height = height; }
    toLogical(scale) { return new LogicalSize(this.width / scale, this.height / scale); }
  }
  class LogicalPosition {
    constructor(x, y) { this.type = 'Logical'; this.x = x; this.y = y; }
    toPhysical(scale) { return new PhysicalPosition(this.x * scale, this.y * scale); }
  }
  class PhysicalPosition {
    constructor(x, y) { this.type = 'Physical'; this.x = x; this.y = y; }
    toLogical(scale) { return new LogicalPosition(this.x / scale, this.y / scale); }
  }

  const core = {
    invoke,
    transformCallback: (callback, once = false) => internals.transformCallback(callback, once),
    convertFileSrc: (path, protocol = 'asset') => internals.convertFileSrc(path, protocol),
    isShell: () => !!window.isShell,
  };

  const app = {
    getVersion: () => invoke('plugin:app|version'),
    getName: () => invoke('plugin:app|name'),
    getShellVersion: () => invoke('plugin:app|shell_version'),
    getIdentifier: () => invoke('plugin:app|identifier'),
    getBundleType: () => invoke('plugin:app|bundle_type'),
    supportsMultipleWindows: () => invoke('plugin:app|supports_multiple_windows'),
    show: () => invoke('plugin:app|app_show'),
    hide: () => invoke('plugin:app|app_hide'),
    setTheme: (theme) => invoke('plugin:app|set_app_theme', { theme }),
    defaultWindowIcon: () => invoke('plugin:app|default_window_icon'),
  };

  async function listen(event, handler, options = {}) {
    const target = options.target === undefined ? { kind: 'Any' } : options.target;
    const handlerId = internals.transformCallback(handler);
    const eventId = await invoke('plugin:event|listen', { event, target, handler: handlerId });
    return () => {
      window.__SHELL_EVENT_PLUGIN_INTERNALS__.unregisterListener(event, handlerId);
      return invoke('plugin:event|unlisten', { event, eventId });
    };
  }
  async function once(event, handler, options) {
    const unlisten = await listen(event, (e) => { unlisten(); handler(e); }, options);
    return unlisten;
  }
  const event = {
    listen,
    once,
    emit: (name, payload) => invoke('plugin:event|emit', { event: name, payload }),
    emitTo: (target, name, payload) => invoke('plugin:event|emit_to', {
      target: typeof target === 'string' ? { kind: 'AnyLabel', label: target } : target,
      event: name,
      payload,
    }),
  };

  const path = {
    sep: () => internals.plugins.path.sep,
    delimiter: () => internals.plugins.path.delimiter,
    resolve: (...paths) => invoke('plugin:path|resolve', { paths }),
    normalize: (p) => invoke('plugin:path|normalize', { path: p }),
    join: (...paths) => invoke('plugin:path|join', { paths }),
    dirname: (p) => invoke('plugin:path|dirname', { path: p }),
    extname: (p) => invoke('plugin:path|extname', { path: p }),
    basename: (p, ext) => invoke('plugin:path|basename', { path: p, ext }),
    isAbsolute: (p) => invoke('plugin:path|is_absolute', { path: p }),
  };

  class Image {
    constructor(rid) { this.rid = rid; }
    static new(rgba, width, height) { return invoke('plugin:image|new', { rgba, width, height }).then((rid) => new Image(rid)); }
    static fromBytes(bytes) { return invoke('plugin:image|from_bytes', { bytes }).then((rid) => new Image(rid)); }
    static fromPath(p) { return invoke('plugin:image|from_path', { path: p }).then((rid) => new Image(rid)); }
    rgba() { return invoke('plugin:image|rgba', { rid: this.rid }); }
    size() { return invoke('plugin:image|size', { rid: this.rid }); }
    close() { return invoke('plugin:resources|close', { rid: this.rid }); }
  }

  const menu = {
    Menu: {
      new: (options = {}) => invoke('plugin:menu|new', { kind: 'Menu', options }),
      default: () => invoke('plugin:menu|create_default'),
    },
  };

  const tray = {
    TrayIcon: {
      new: (options = {}) => invoke('plugin:tray|new', { options }),
      getById: (id) => invoke('plugin:tray|get_by_id', { id }),
      removeById: (id) => invoke('plugin:tray|remove_by_id', { id }),
    },
  };

  function makeWindow(label) {
    const call = (command, args = {}) => invoke('plugin:window|' + command, { label, ...args });
    return {
      label,
      title: () => call('title'),
      scaleFactor: () => call('scale_factor'),
      innerSize: () => call('inner_size').then((s) => new PhysicalSize(s.width, s.height)),
      outerSize: () => call('outer_size').then((s) => new PhysicalSize(s.width, s.height)),
      innerPosition: () => call('inner_position').then((p) => new PhysicalPosition(p.x, p.y)),
      outerPosition: () => call('outer_position').then((p) => new PhysicalPosition(p.x, p.y)),
      isFullscreen: () => call('is_fullscreen'),
      isMinimized: () => call('is_minimized'),
      isMaximized: () => call('is_maximized'),
      isFocused: () => call('is_focused'),
      isDecorated: () => call('is_decorated'),
      isResizable: () => call('is_resizable'),
      isMaximizable: () => call('is_maximizable'),
      isMinimizable: () => call('is_minimizable'),
      isClosable: () => call('is_closable'),
      isVisible: () => call('is_visible'),
      isEnabled: () => call('is_enabled'),
      isAlwaysOnTop: () => call('is_always_on_top'),
      theme: () => call('theme'),
      toggleMaximize: () => call('internal_toggle_maximize'),
      setTitle: (title) => call('set_title', { value: title }),
      listen: (name, handler) => listen(name, handler, { target: { kind: 'Window', label } }),
    };
  }
  const window_ = {
    getCurrentWindow: () => makeWindow(currentLabel()),
    getAllWindows: () => invoke('plugin:window|get_all_windows').then((labels) => labels.map(makeWindow)),
    currentMonitor: () => invoke('plugin:window|current_monitor'),
    primaryMonitor: () => invoke('plugin:window|primary_monitor'),
    availableMonitors: () => invoke('plugin:window|available_monitors'),
    cursorPosition: () => invoke('plugin:window|cursor_position'),
    LogicalSize, PhysicalSize, LogicalPosition, PhysicalPosition,
  };

  function makeWebview(windowLabel, label) {
    const call = (command, args = {}) => invoke('plugin:webview|' + command, { label, ...args });
    return {
      label,
      window: makeWindow(windowLabel),
      position: () => call('webview_position').then((p) => new PhysicalPosition(p.x, p.y)),
      size: () => call('webview_size').then((s) => new PhysicalSize(s.width, s.height)),
    };
  }
  const webview = {
    getCurrentWebview: () => makeWebview(currentLabel(), currentWebviewLabel()),
    getAllWebviews: () => invoke('plugin:webview|get_all_webviews')
      .then((list) => list.map((w) => makeWebview(w.windowLabel, w.label))),
  };
  const webviewWindow = {
    getCurrentWebviewWindow: () => ({ ...makeWindow(currentLabel()), ...makeWebview(currentLabel(), currentWebviewLabel()) }),
  };

  const dpi = { LogicalSize, PhysicalSize, LogicalPosition, PhysicalPosition };

  // Test doubles for pages that run outside the host; inside it they only report that.
  const mocks = {
    mockIPC: () => { throw new Error('mocks are unavailable inside the desktop host'); },
    mockWindows: () => { throw new Error('mocks are unavailable inside the desktop host'); },
    clearMocks: () => {},
  };

  Object.defineProperty(window, '__SHELL__', {
    value: { app, core, dpi, event, image: { Image }, menu, mocks, path, tray, webview, webviewWindow, window: window_ },
    writable: false,
    configurable: false,
  });
})();
