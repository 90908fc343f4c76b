// prueba_menus_a.h - the floor mode's menus of set A in the menu control,
// with the shell's pointer answering zona and punto: the tests of menu rows
// drive their events by them.  Header only.
#pragma once

#include "ctrlmenu.h"
#include "entestad.h"
#include "iniu.h"

inline void prueba_menus_a(int16_t (*zona)(void), void (*punto)(punto_t *p))
{
    ente_shell_t sh = {};
    sh.zona_pulsacion = zona;
    sh.punto_pulsacion = punto;
    ente_registra(&sh);
    iniu_carga_menus_A(FALSO);
    const opcion_menu_t *m[2] = {iniu_menu_A(0), iniu_menu_A(1)};
    ctrlm_pon_menus(m);
}
