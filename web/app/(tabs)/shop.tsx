import { useLocalSearchParams } from 'expo-router';

import { ShopScreen } from '@/screens/shop/ShopScreen';

export default function ShopRoute() {
  const { category } = useLocalSearchParams<{ category?: string | string[] }>();
  return <ShopScreen categoryParam={Array.isArray(category) ? category[0] : category} />;
}
