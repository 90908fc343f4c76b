// prueba_cajas.h - boxes answered by a key, for the environment's dialog tests.
//
// Installed as the boxes' observer (di_PonObservador), caja_responde sends
// caja_tecla once to every box at its first event, counting the boxes seen
// in caja_vistas; caja_sin_bloqueo is the window system's lock hook that
// never blocks a modal run.  Each test program includes it once.
#pragma once

#include "dialogos.h"
#include "plat_entrada.h"

inline uint16_t caja_tecla = PLAT_VK_ESCAPE;   // the key that answers the next box
inline int caja_vistas = 0;                     // boxes seen
inline qdlog caja_ultima = nullptr;             // the box answered last

inline int16_t caja_responde(qdlog d, qevt)
{
    if (d != caja_ultima) {
        caja_ultima = d;
        caja_vistas++;
        plat_entrada_tecla(caja_tecla);
    }
    return 1;
}

inline BOOL caja_sin_bloqueo() { return FALSO; }
