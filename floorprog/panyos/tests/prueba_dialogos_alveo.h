// prueba_dialogos_alveo.h - the fixture of the hollow-core dialogs' tests:
// the test job and floor, the floor mode's catalog, a headless screen with
// the unit texts, and the boxes answered by key (cajas_dialogo.h).  Header
// only.
#pragma once

#include "../../tests/cajas_dialogo.h"
#include "convers.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"

class PruebaDialogosAlveo : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        conv_carga_textos();
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        conv_libera_textos();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
};
