import { Redirect } from 'expo-router';
import { LoadingView } from '@/components/LoadingView';
import { PersianOnly } from '@/components/PersianOnly';
import { useAuth } from '@/providers/AuthProvider';

function PersianEntry() {
  const { loading } = useAuth();
  if (loading) return <LoadingView />;
  return <Redirect href="/(tabs)" />;
}

export default function IndexRedirect() {
  return (
    <PersianOnly>
      <PersianEntry />
    </PersianOnly>
  );
}
