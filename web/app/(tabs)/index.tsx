import { View } from 'react-native';

import { EcuModel } from '@/components/EcuModel';

export default function HomeScreenRoute() {
  return (
    <View style={{ width: 340, height: 228, alignSelf: 'center' }}>
      <EcuModel />
    </View>
  );
}
