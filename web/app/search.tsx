import { PlaceholderScreen } from '@/components/PlaceholderScreen';

export default function SearchScreenRoute() {
  return <PlaceholderScreen name="SearchScreen" />;
}
