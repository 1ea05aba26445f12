import type { CSSProperties } from 'react';

type Props = { uri: string; fit: 'cover' | 'contain'; style?: CSSProperties; testID?: string };

// A picture from the media host, fetched without cookies: like every lesson file it is
// requested as a CORS load with credentials left out.
export function MediaHostImage({ uri, fit, style, testID }: Props) {
  return (
    <img
      src={uri}
      alt=""
      crossOrigin="anonymous"
      draggable={false}
      data-testid={testID}
      style={{ display: 'block', width: '100%', height: '100%', objectFit: fit, ...style }}
    />
  );
}
