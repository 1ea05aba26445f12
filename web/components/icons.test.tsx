import { render } from '@testing-library/react';
import { FontAwesome6, Ionicons } from './icons';

// Icon font files are not bundled under jest.
jest.mock('expo-font', () => ({ ...jest.requireActual('expo-font'), isLoaded: () => true, loadAsync: async () => {} }));

it('draws each icon set hidden from screen readers unless asked otherwise, keeping the glyph map', () => {
  const { container } = render(
    <>
      <Ionicons name="home" size={20} />
      <FontAwesome6 name="car" size={20} />
      <Ionicons name="cart" aria-hidden={false} />
    </>,
  );
  const glyphs = [...container.children];
  expect(glyphs.map((glyph) => glyph.getAttribute('aria-hidden'))).toEqual(['true', 'true', null]);
  expect(glyphs[0].textContent).toBe(String.fromCodePoint(Ionicons.glyphMap.home as number));
});
