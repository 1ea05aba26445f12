import { Component, type ReactNode } from 'react';

type Props = { children: ReactNode; onError?: (error: unknown) => void };

// A failed chunk or model load, or a renderer that cannot start, removes the model and
// leaves the rest of the screen as it is. Without `onError` the failure is only logged.
export class ModelErrorBoundary extends Component<Props, { failed: boolean }> {
  state = { failed: false };

  static getDerivedStateFromError() {
    return { failed: true };
  }

  componentDidCatch(error: unknown) {
    if (this.props.onError) this.props.onError(error);
    else console.warn('The 3D model could not be shown:', error);
  }

  render() {
    return this.state.failed ? null : this.props.children;
  }
}
