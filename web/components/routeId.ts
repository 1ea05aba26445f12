// A route parameter's text: the first value when the route repeats it.
function routeText(value: unknown): string | null {
  const text = Array.isArray(value) ? value[0] : value;
  return typeof text === 'string' ? text : null;
}

// A route id is a whole number written in decimal digits only ("12", not "12.5",
// "1e3", " 7" or "-3"); anything else is no id.
export function parseRouteId(value: unknown): number | null {
  const text = routeText(value);
  if (text === null || !/^\d{1,15}$/.test(text)) return null;
  const id = Number(text);
  return Number.isSafeInteger(id) ? id : null;
}

// The checkout's draft and a shop order are named by a route id converted as a number, so
// " 5", "5.0" and "+5" all name 5; only a whole number of at least 1 that a number holds
// exactly names anything.
export function numericRouteId(value: unknown): number | null {
  const text = routeText(value);
  if (text === null) return null;
  const id = Number(text);
  return Number.isSafeInteger(id) && id >= 1 ? id : null;
}
