// The levels a screen reader hears for the headings of server HTML. The server writes them for
// a page of its own (an h3 first, an h1 in an article body); on our screens they sit under the
// heading of level `under`, so they start one below it, keep their order of rank and never
// skip a level on the way down.
export function readerHeadingLevels(levels: readonly number[], under: number): number[] {
  const ranks = [...new Set(levels)].sort((a, b) => a - b);
  let previous = under;
  return levels.map((level) => {
    const spoken = Math.min(under + 1 + ranks.indexOf(level), previous + 1, 6);
    previous = spoken;
    return spoken;
  });
}
