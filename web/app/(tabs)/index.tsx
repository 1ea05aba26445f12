import { HomeScreen } from '@/screens/home/HomeScreen';

export default function HomeScreenRoute() {
  return <HomeScreen />;
}
