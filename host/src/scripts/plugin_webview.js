// Ctrl+Shift+I asks for the developer tools (the host refuses when they are off).
(function () {
  document.addEventListener('keydown', (event) => {
    if (event.ctrlKey && event.shiftKey && !event.altKey && !event.metaKey && (event.key === 'I' || event.key === 'i')) {
      window.__SHELL_INTERNALS__.invoke('plugin:webview|internal_toggle_devtools').catch(() => {});
    }
  });
})();
