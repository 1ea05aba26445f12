// Path separator and list delimiter of this system, for the path API.
(function () {
  const internals = window.__SHELL_INTERNALS__;
  if (!internals || Object.isFrozen(internals.plugins)) return;
  internals.plugins.path = Object.freeze({ sep: __QV_PATH_SEP__, delimiter: __QV_PATH_DELIMITER__ });
})();
