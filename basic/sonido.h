// sonido.h - the system sounds by kind.
//
// Programs ask for a sound by the kind of message it goes with; the platform
// layer plays (here: records) the matching system sound.  Nothing to free.
#pragma once

enum {                      // kinds of sound
    SONIDO_DEFECTO = 0,     // the default beep
    SONIDO_EXCLAMACION = 1,
    SONIDO_INFORMACION = 2, // the asterisk sound
    SONIDO_ERROR = 3,       // the hand sound
    SONIDO_AVISO = 4,       // sounds as SONIDO_EXCLAMACION
    SONIDO_PREGUNTA = 5
};

// --- sounds ---
// Plays the sound of tipo; any other kind is an internal error and plays the
// default beep.
void sonido_pitido(int tipo);
