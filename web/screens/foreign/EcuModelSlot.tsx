import { View } from 'react-native';

// Holds the place of the 3D model until its viewer is part of this build.
export function EcuModelSlot() {
  return <View style={{ flex: 1 }} />;
}
