// One encoding for every query the client writes, so hand-built queries read like
// the HTTP client's own: ":", "$" and "," stay readable and blanks become "+".
export function encodeQueryPart(value: string): string {
  return encodeURIComponent(value)
    .replace(/%3A/gi, ':')
    .replace(/%24/g, '$')
    .replace(/%2C/gi, ',')
    .replace(/%20/g, '+');
}
