import { useState, type FocusEvent } from 'react';

type Blur = FocusEvent<Element> & { nativeEvent: { relatedTarget?: EventTarget | null } };

// Whether the user is inside a region: the pointer over it, or the keyboard focus within it.
// Something that moves on its own (a carousel) holds still meanwhile, so that it neither moves
// what the user is reading or aiming at nor pulls the focused item out of view. Spread `props`
// on the region's view (React Native for Web passes focus and pointer handlers to the element;
// the focus ones bubble from its children).
export function useUserInside(): { inside: boolean; props: object } {
  const [pointer, setPointer] = useState(false);
  const [focus, setFocus] = useState(false);
  const props = {
    onPointerEnter: () => setPointer(true),
    onPointerLeave: () => setPointer(false),
    onFocus: () => setFocus(true),
    onBlur: (event: Blur) => {
      // Moving between two items of the region stays inside it.
      const next = event.relatedTarget ?? event.nativeEvent.relatedTarget;
      const region = event.currentTarget as Element | null;
      if (region && next instanceof Node && region.contains(next)) return;
      setFocus(false);
    },
  };
  return { inside: pointer || focus, props };
}
