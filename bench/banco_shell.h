// banco_shell.h - the floor program's shell around a benchmark, as TRABEX
// runs it: the job opened by name with several groups held at once, and
// the program's end that frees what the floor mode holds.
#pragma once

#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "obra.h"
#include "ope.h"
#include "opciones.h"
#include "plantesp.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"

// Opens the job `nombre` (the suite's job name, no extension) through the
// shell: mainobra, or NULL when it cannot be opened.
inline void banco_shell_abre_obra(const char *nombre)
{
    obra_crea(&vdefObra, CIERTO, FALSO);
    uni_pon_nombre_obra(nombre);
    ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
    mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
}

// The end of the program: the current group, the groups held, the readers'
// callbacks, the job and the floor program's texts freed.
inline void banco_shell_termina(void)
{
    ope_libera_grupo_actual(CIERTO);
    ple_termina();
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    obu_libera(mainobra);
    mainobra = NULL;
    obra_libera(&vdefObra);
    tu_cierra();
}
