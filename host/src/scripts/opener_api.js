// Adds the link opener to the global API, when the global API is present.
(function () {
  const api = window.__SHELL__;
  if (!api || api.opener) return;
  const invoke = (cmd, args) => window.__SHELL_INTERNALS__.invoke(cmd, args);
  api.opener = Object.freeze({
    openUrl: (url, openWith) => invoke('plugin:opener|open_url', { url, with: openWith }).then(() => undefined),
    openPath: (path, openWith) => invoke('plugin:opener|open_path', { path, with: openWith }).then(() => undefined),
    revealItemInDir: (path) => invoke('plugin:opener|reveal_item_in_dir', { paths: typeof path === 'string' ? [path] : path }),
  });
})();
