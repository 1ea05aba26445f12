// Elements marked with the drag-region attribute move the window when pressed,
// and maximise or restore it on a double press.
(function () {
  const attribute = 'data-shell-drag-region';
  function inDragRegion(event) {
    const target = event.target;
    return target instanceof Element && target.hasAttribute(attribute);
  }
  document.addEventListener('mousedown', (event) => {
    if (event.button !== 0 || !inDragRegion(event)) return;
    event.preventDefault();
    event.stopImmediatePropagation();
    const command = event.detail === 2 ? 'plugin:window|internal_toggle_maximize' : 'plugin:window|start_dragging';
    window.__SHELL_INTERNALS__.invoke(command).catch(() => {});
  });
})();
