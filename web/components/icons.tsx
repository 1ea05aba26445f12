import { Ionicons as IoniconsFont } from '@expo/vector-icons';
import FontAwesome6Font from '@expo/vector-icons/FontAwesome6';
import type { ComponentProps, ComponentType } from 'react';

// An icon-font glyph is a private-use character: a screen reader would read it as text and put
// it into the name of the control around it. The icons here are hidden from assistive
// technology by default; the control's words name it. Pass aria-hidden={false} to undo.
function hiddenFromReaders<Font extends ComponentType<ComponentProps<Font>>>(font: Font): Font {
  const Icon = font as ComponentType<Record<string, unknown>>;
  function HiddenIcon(props: ComponentProps<Font>) {
    return <Icon aria-hidden {...props} />;
  }
  // Keep the set's statics (glyphMap, getImageSource, …) for code that reads them.
  return Object.assign(HiddenIcon, font) as unknown as Font;
}

export const Ionicons = hiddenFromReaders(IoniconsFont);
export const FontAwesome6 = hiddenFromReaders(FontAwesome6Font);
