import { SearchScreen } from '@/screens/search/SearchScreen';

export default function SearchScreenRoute() {
  return <SearchScreen />;
}
