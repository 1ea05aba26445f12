import { useEffect, useMemo, useRef } from 'react';
import { StyleSheet, View } from 'react-native';
import { openRichLink } from './richLinks';
import { readerHeadingLevels } from './richHeadings';
import { type RichPalette, richStyles } from './richStyles';
import { prepareRichHtml } from './richHtml';
import { sanitizeHtml } from './sanitizeHtml';

export type RichContentProps = {
  html?: string | null;
  textColor: string;
  mutedColor: string;
  borderColor: string;
  surfaceColor: string;
  linkColor: string;
  onContentHeight?: (height: number) => void;
  // The level of the heading this content stands under (the screen's `h1` by default).
  headingLevel?: number;
};

export function buildRichMarkup(html: string, palette: RichPalette): string {
  return `${richStyles(palette)}<div class="qv-rich-content" dir="rtl">${sanitizeHtml(prepareRichHtml(html))}</div>`;
}

export function RichContent({
  html,
  textColor,
  mutedColor,
  borderColor,
  surfaceColor,
  linkColor,
  onContentHeight,
  headingLevel = 1,
}: RichContentProps) {
  const hostRef = useRef<HTMLDivElement | null>(null);
  const reportRef = useRef(onContentHeight);
  reportRef.current = onContentHeight;
  const hasContent = typeof html === 'string' && html.trim().length > 0;

  const markup = useMemo(
    () => (hasContent ? buildRichMarkup(html as string, { textColor, mutedColor, borderColor, surfaceColor, linkColor }) : ''),
    [hasContent, html, textColor, mutedColor, borderColor, surfaceColor, linkColor],
  );
  // One object per markup: React writes the inner HTML again whenever this object changes,
  // which would drop what the effects below set on the server's elements.
  const inner = useMemo(() => ({ __html: markup }), [markup]);
  const wantsHeight = Boolean(onContentHeight);

  useEffect(() => {
    const element = hostRef.current;
    if (!markup || !element || !wantsHeight) return undefined;
    const report = () => reportRef.current?.(Math.ceil(element.getBoundingClientRect().height));
    report();
    const observer = typeof ResizeObserver === 'function' ? new ResizeObserver(report) : null;
    observer?.observe(element);
    window.addEventListener('resize', report);
    return () => {
      observer?.disconnect();
      window.removeEventListener('resize', report);
    };
  }, [markup, wantsHeight]);

  // The server's headings keep their look; only the level a reader hears fits the screen.
  useEffect(() => {
    const element = hostRef.current;
    if (!markup || !element) return;
    const headings = [...element.querySelectorAll('h1, h2, h3, h4, h5, h6')];
    const levels = readerHeadingLevels(
      headings.map((heading) => Number(heading.tagName.slice(1))),
      headingLevel,
    );
    headings.forEach((heading, index) => heading.setAttribute('aria-level', String(levels[index])));
  }, [markup, headingLevel]);

  useEffect(() => {
    const element = hostRef.current;
    if (!markup || !element) return undefined;
    const onClick = (event: MouseEvent) => openRichLink(event, element);
    element.addEventListener('click', onClick);
    return () => element.removeEventListener('click', onClick);
  }, [markup]);

  if (!markup) return null;
  return (
    <View style={styles.host}>
      <div ref={hostRef} style={ISOLATED_BLOCK} dangerouslySetInnerHTML={inner} />
    </View>
  );
}

// Paint containment clips the block and is the containing block of anything fixed
// inside it, and isolation keeps its stacking order to itself: nothing of the server's
// markup can be drawn over the rest of the app.
const ISOLATED_BLOCK = {
  width: '100%',
  minWidth: 0,
  position: 'relative',
  contain: 'paint',
  isolation: 'isolate',
} as const;

const styles = StyleSheet.create({
  host: { width: '100%', minWidth: 0, flexShrink: 1 },
});
