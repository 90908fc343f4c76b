// sesion_muros.h - what the earth-pressure sessions of TRABEX share: the
// example job's ground floor given a wall from column P5 to P9 by a
// recorded session, definitions with their fill halfway up that wall
// written as the program writes them, and the sessions run on group 1.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "empmu.h"
#include "empujter.h"
#include "murobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkstr.h"

constexpr int16_t MURO = 2002, MURO_EMPUJES = 76;

class SesionMuros : public SesionEjemplo {
protected:
    ResultadoSesion corre_en_planta_baja(const GuionSesion &g, const char *ventanas,
                                         const char *programa = TRABEX_PROGRAMA, std::vector<std::string> ficheros = {})
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        ficheros.push_back(ERRORES);
        ficheros.push_back(MENSAJES);
        return prueba_ejecuta_programa(unidad, programa, {"EJEMPLO", "/G:1"}, ficheros, ventanas);
    }
    // A wall over the foundation and the ground floor from column P5 to P9.
    void pon_muro()
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        g.registro(en_menu(0)).menu(5, 1278).clic_item(MURO, 51).clic_aceptar(MURO);
        g.clic_en_planta(5.5, 5.0).clic_en_planta(11.0, 10.0);
        g.registro(en_menu(1)).menu(3, 34);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        ResultadoSesion r = corre_en_planta_baja(g, "headless");
        ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    }
};

// Definitions of those names, each with its fill halfway up the job's
// one wall (1.8 t/m3, 1.1 submerged, 30 degrees, drained), the wall's
// faces on izq and der; false when the job has not exactly one wall.
inline bool pon_definiciones_muro(std::initializer_list<const char *> nombres, uint32_t izq, uint32_t der)
{
    bool hecho = false;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(OBRA_EJEMPLO);
    if (obra_lee(&vdefObra, NULL) != FALSO && vdefObra.muros != nullptr && arr_GetNumElementos(vdefObra.muros) == 1) {
        muro_t *m = mur_muro(vdefObra.muros, 0);
        const double abajo = obra_cota_planta(&vdefObra, m->primeraPlanta),
                     arriba = obra_cota_planta(&vdefObra, (uint16_t)(m->primeraPlanta + m->numPlantas));
        for (const char *n : nombres) {
            empuje_terreno_t *e = empter_crea((uint16_t)vdefObra.asigCCE->numCCE);
            cad_libera(e->nombre);
            e->nombre = cad_duplica(n);
            situacion_t *s = e->situacion1;
            s->conRelleno = CIERTO;
            s->cotaRelleno = (abajo + arriba) / 2;
            s->porcentajeEvacuacionDrenaje = 100.;
            s->densidadAparente = 1.8;
            s->densidadSumergida = 1.1;
            s->anguloRozamientoInternoGrados = 30.;
            arr_AnyadirPuntero(vdefObra.empujes_terreno, e);
        }
        empmu_pon_indices(m->empujes, izq, der);
        obra_graba(&vdefObra);
        hecho = true;
    }
    obra_libera(&vdefObra);
    return hecho;
}
