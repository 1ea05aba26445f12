import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function ShopOrdersScreenRoute() {
  return <PlaceholderScreen name="ShopOrdersScreen" />;
}
