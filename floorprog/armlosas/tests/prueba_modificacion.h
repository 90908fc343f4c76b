// prueba_modificacion.h - the floor of the slab reinforcement drawing tests
// (prueba_planta_armado.h) with what the modification's sub-commands need:
// the floor's screen, the boxes answered (cajas_dialogo.h), the floor
// mode's dialogs of UNIDIR, the pointer of each event set by the test
// (zona, punto) and the redraws counted.  The modification's state is put
// back after each test.  Header only.
#pragma once

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "dalbarra.h"
#include "entestad.h"
#include "malbarra.h"
#include "malsel.h"
#include "modarml.h"
#include "ope.h"
#include "prueba_planta_armado.h"

inline int16_t prueba_mal_zona = ENTE_ZONA_DIBUJO;
inline punto_t prueba_mal_punto = {0, 0};
inline int prueba_mal_redibujos = 0;

class PruebaModificacion : public PruebaPlantaArmado {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        abre_pantalla(&pantalla_);
        cajas_abre();
        ente_shell_t sh = {};
        sh.zona_pulsacion = [] { return prueba_mal_zona; };
        sh.punto_pulsacion = [](punto_t *p) { *p = prueba_mal_punto; };
        sh.dibuja_zona = [] { prueba_mal_redibujos++; };
        ente_registra(&sh);
        prueba_mal_zona = ENTE_ZONA_DIBUJO;
        prueba_mal_redibujos = 0;
        dal_reinicia_desplazamiento();
        vdefCambiosArmLos = 0;
    }
    void TearDown() override
    {
        mal_sel_reinicia();
        mal_subcomando = 0;
        mal_ficheros_losas = -1;
        mal_libera_opciones_vista();
        malbarra_libera_dialogos();
        mal_borra_copias(pl_);
        fal_cierra_fichero();
        ente_reinicia();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlantaArmado::TearDown();
    }
    static opciones_vistas_armados_t *vista() { return confgce_opciones_vistas_armados(); }
    // The seven switches the modification saves, in their order.
    static std::vector<int> switches()
    {
        const opciones_vistas_armados_t *v = vista();
        return {v->ver_longitudinales,     v->ver_transversales,          v->ver_superiores,
                v->ver_inferiores,         v->ver_armaduras_refuerzo,     v->ver_armaduras_punzonamiento,
                v->ver_diametro_punzonamiento};
    }
};
