import { Redirect } from 'expo-router';
import { LoadingView } from '@/components/LoadingView';
import { useAuth } from '@/providers/AuthProvider';
import { isUserIranian } from '@/theme/audience';

function PersianEntry() {
  const { loading } = useAuth();
  if (loading) return <LoadingView />;
  return <Redirect href="/(tabs)" />;
}

export default function IndexRedirect() {
  if (!isUserIranian()) return <Redirect href="/(foreign)" />;
  return <PersianEntry />;
}
