// prueba_planta_armado.h - the floor the slab reinforcement drawing tests
// draw: a job on the test's drive with the label fonts installed, the
// drawable one-panel floor of group 1 and the program's current-beam
// options (the view options of the slab reinforcement among them).  With
// losa_con_malla the panel is a solid slab with mesh 1; abre_pantalla opens
// the floor's screen for pixel checks; prueba_encadena links bar records
// of a vector into a chain.  Header only.
#pragma once

#include <vector>

#include "confgce.h"
#include "fal.h"
#include "escalas.h"
#include "genusfon.h"
#include "obra.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planos.h"
#include "prueba_planta.h"
#include "prueba_trabex.h"
#include "visarml.h"

// Links the records in vector order (the last ends the chain).
inline void prueba_encadena(std::vector<fal_t> &v)
{
    for (size_t k = 0; k < v.size(); k++) v[k].sig = k + 1 < v.size() ? &v[k + 1] : nullptr;
}

class PruebaPlantaArmado : public PruebaPlanta {
protected:
    planta_uni_t *pl_ = nullptr;
    panyo_t *pa_ = nullptr;   // the solid slab, with losa_con_malla
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        obra_libera(&vdefObra);
        prueba_trabex_crea_obra(&vdefObra, "/OBRAS/PRUEBA.Q8A");
        prueba_instala_fuentes(unidad.actual());
        pl_ = prueba_planta_dibujable(1, CIERTO);
        confgce_crea(vdefObra.normaHorm);
    }
    void TearDown() override
    {
        confgce_libera();
        if (pa_ != nullptr) pa_->tipo_panyo = PANYO_UNIDIR;
        pl_borra(pl_);
        gen_Termina();   // the label glyph files are on this test's drive
        PruebaPlanta::TearDown();
    }
    // The floor's screen opened on the view from (-1, -1) to (9, 6), blank,
    // every diameter in colour 1 (a thin bar's default, 15, is the white of
    // this background).  The caller closes it.
    void abre_pantalla(pantalla_planta_t *pantalla)
    {
        pantalla_planta_abre(pantalla);
        punto_t o = {-1, -1}, e = {9, 6};
        esc_CambiaVentanaPantalla(&o, &e);
        pantalla_planta_blanco();
        opciones_vistas_armados_t *v = confgce_opciones_vistas_armados();
        visarml_ajusta_diametros(v, vdefObra.normaHorm);
        for (int i = 0; i < v->numero_diametros; i++) v->colores_diametros[i] = 1;
    }
    // The floor's panel made a solid slab with mesh 1.
    void losa_con_malla()
    {
        pa_ = static_cast<panyo_t *>(l_dato(l_primero(pl_panyos(pl_))));
        pa_->tipo_panyo = PANYO_LOSA;
        pa_asigna_lo_malla(1, pa_);
    }
};
