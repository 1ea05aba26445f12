import { fireEvent, render, screen } from '@testing-library/react';
import { readdirSync, readFileSync } from 'fs';
import { join, relative } from 'path';
import { Text } from 'react-native';

import { PressableLink } from './PressableLink';

function renderLink() {
  const onPress = jest.fn();
  render(
    <PressableLink onPress={onPress}>
      <Text>همه محصولات</Text>
      {/* A plain field: unlike React Native's, it lets its keys travel up to the link. */}
      <input aria-label="یادداشت" />
    </PressableLink>,
  );
  return { onPress, link: screen.getByRole('link', { name: 'همه محصولات' }) };
}

describe('PressableLink', () => {
  it.each([
    ['Enter follows it', { key: 'Enter' }, 1],
    ['Space is left to the page', { key: ' ' }, 0],
    ['a held Enter follows it once, at its first press', { key: 'Enter', repeat: true }, 0],
    ['another key does nothing', { key: 'a' }, 0],
  ])('%s', (_case, key, presses) => {
    const { onPress, link } = renderLink();
    fireEvent.keyDown(link, key);
    fireEvent.keyUp(link, key);
    expect(onPress).toHaveBeenCalledTimes(presses);
  });

  it('a click follows it once, as a key press does', () => {
    const { onPress, link } = renderLink();
    fireEvent.click(link);
    expect(onPress).toHaveBeenCalledTimes(1);
  });

  it('Enter in a field inside it, or an Enter another handler answered, does not follow it', () => {
    const { onPress, link } = renderLink();
    fireEvent.keyDown(screen.getByRole('textbox', { name: 'یادداشت' }), { key: 'Enter' });
    const answer = (event: Event) => event.preventDefault();
    document.addEventListener('keydown', answer, true);
    fireEvent.keyDown(link, { key: 'Enter' });
    document.removeEventListener('keydown', answer, true);
    expect(onPress).not.toHaveBeenCalled();
  });

  // A link drawn any other way would not follow Enter.
  it('is the only place that gives an element the link role', () => {
    const root = join(__dirname, '..');
    const sources = (folder: string): string[] =>
      readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const path = join(folder, entry.name);
        if (entry.isDirectory()) return ['node_modules', 'dist'].includes(entry.name) || entry.name.startsWith('.') ? [] : sources(path);
        return /\.tsx?$/.test(entry.name) && !/\.test\.tsx?$/.test(entry.name) ? [path] : [];
      });
    const linkRole = /(accessibilityRole|role)\s*[=:]\s*\{?\s*["']link["']/;
    const found = sources(root)
      .filter((path) => linkRole.test(readFileSync(path, 'utf8')))
      .map((path) => relative(root, path));
    expect(found).toEqual(['components/PressableLink.tsx']);
  });
});
