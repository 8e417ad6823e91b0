"""The drawing pieces that all scenes share. A drawing is a string of SVG markup; drawings are joined with +."""
