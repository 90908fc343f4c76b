// sesion_anotaciones.h - what the TRABEX sessions on a floor group's
// annotations share: the annotation dialog's items, the window the
// sessions set, a cancel click in the drawing zone, the run on a group and
// the group read back from the saved job with the program's own readers.
#pragma once

#include <cmath>
#include <cstdint>

#include "cosmetic.h"
#include "fichplan.h"
#include "obra.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_sesion.h"
#include "velkconf.h"
#include "velkstr.h"

namespace anotaciones {

inline const char *const ERRORES = "\\usr\\VELK\\BRALDEN\\ERR_TEST.LST";
inline const char *const MENSAJES = "\\usr\\VELK\\BRALDEN\\MENSAJES.LST";

// Items of the annotation dialog (189): the operations from item 2 (new,
// move, edit, assign, erase), the kinds from item 24 (dimensions, lines,
// texts, details, arcs).
inline const int16_t DLG_ANOTACION = 189;
inline const int16_t OPERACION0 = 2, TIPO0 = 24;

// The window of the sessions: the model from (-1, -1) at 30 pixels a
// metre, the drawing zone's corner 16 rows up (above the status lines).
inline const double OX = -1.0, OY = -1.0, PPM = 30.0;
inline const int ZY = 16;

inline GuionSesion guion_en_planta()
{
    GuionSesion g;
    g.ventana(OX, OY, 13.0, 17.0, PPM).zona(0, ZY);
    return g;
}

// A click of the second button (cancel) in the drawing zone at a model
// point (a pixel of the status line would press one of its buttons).
inline void anula_en(GuionSesion &g, double x, double y)
{
    g.puntero_en_planta(x, y).clic((int)std::lround((x - OX) * PPM), ZY + (int)std::lround((y - OY) * PPM), '2');
}

inline ResultadoSesion ejecuta(const UnidadPrueba &unidad, const GuionSesion &g, const char *grupo)
{
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/PRUEBA.log"), g.texto());
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/SESION.TXT"), "RS\\SESIONES\\DATOS\\PRUEBA.log");
    EntornoPrueba entorno("VELKTEST", "1");
    return prueba_ejecuta_programa(unidad, TRABEX_PROGRAMA, {"EJEMPLO", grupo}, {ERRORES, MENSAJES}, "headless");
}

// Group n of the saved example job, NULL when it cannot be read; the
// caller frees it (pl_borra) and then the job (obra_libera(&vdefObra)).
inline planta_uni_t *lee_grupo(uint16_t n)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
    if (!obra_lee(&vdefObra, NULL)) return NULL;
    progEje = PUNIDIR;
    planta_uni_t *pl = fpl_lee_grupo(n, 0);
    progEje = 0;
    return pl;
}

}  // namespace anotaciones
