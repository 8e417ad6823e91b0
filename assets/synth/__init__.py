"""What all sounds are made with. A sound is an array of samples; times are in seconds and frequencies in hertz."""
