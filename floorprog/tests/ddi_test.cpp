// Tests of the diameter dialog: the entry preselected for a diameter in
// and out of the table, a number out of range keeping the previous one,
// acceptance writing back the chosen diameter and the whole number, and
// the modal run accepted or cancelled.
#include "ddi.h"

#include <gtest/gtest.h>

#include "../../dialog/tests/prueba_guion.h"
#include "cajas_dialogo.h"
#include "bucledlg.h"
#include "velkspy.h"
#include "menures.h"
#include "velkstr.h"
#include "obra.h"
#include "obramat.h"
#include "popupitm.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "tabrec.h"
#include "vdefobra.h"

namespace {

class Diametros : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    tabla_armado_t *antes_ = nullptr;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        antes_ = vdefObra.datosRes.tablaPunz;
        tabla_armado_t *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
        t->clase = TABLA_PUNZ;
        t->numTabla = TAB_SIN_NUMERO;
        t->nombre = cad_duplica("Punzonamiento");
        t->diametros.serie = antes_ != nullptr ? antes_->diametros.serie : 0;
        t->diametros.numDiams = 3;
        t->diametros.indDiam = (uint16_t *)mem_calloc(3, sizeof(uint16_t));
        t->diametros.indDiam[0] = 1;
        t->diametros.indDiam[1] = 3;
        t->diametros.indDiam[2] = 4;
        vdefObra.datosRes.tablaPunz = t;
    }
    void TearDown() override
    {
        tablosas_libera_diam(vdefObra.datosRes.tablaPunz);
        vdefObra.datosRes.tablaPunz = antes_;
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlanta::TearDown();
    }
};

// The pop-up lists the names of the table's diameters, in the table's
// order, and preselects the diameter given; one not in the table
// preselects the last entry.
TEST_F(Diametros, EntradasYPreseleccion)
{
    const tabla_armado_t *t = ddi_tabla(&vdefObra, FALSO);
    ASSERT_NE(t, nullptr);
    const serie_diametros_t *s = obra_diametros_punzonamiento(&vdefObra, FALSO);
    ASSERT_NE(s, nullptr);
    ASSERT_GT(s->numDiams, 4);
    for (auto [d, e] : {std::pair<uint16_t, int16_t>{1, 0}, {3, 1}, {4, 2}, {2, 2}, {99, 2}}) {
        qdlog dlg = ddi_crea_dialogo(&vdefObra, d, nullptr, FALSO);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(pop_GetSeleccion(dlg, 4), e) << d;
        const menu_t *m = (const menu_t *)dlg_GetDatosItem(dlg_GetItem(dlg, 4));
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->nitems, 3);
        const uint16_t ind[3] = {1, 3, 4};
        for (int i = 0; i < 3; i++) {
            std::string texto = m->mdef[i].texto;
            while (!texto.empty() && texto.back() == ' ') texto.pop_back();
            EXPECT_EQ(texto, s->diam[ind[i]].nombre) << i;
        }
        dlg_LiberaDlog(dlg);
    }
}

// 120 typed keeps the previous number; accepting takes the pop-up's entry
// and the number without its fraction.
TEST_F(Diametros, NumeroYAceptacion)
{
    uint16_t numero = 15;
    qdlog dlg = ddi_crea_dialogo(&vdefObra, 3, &numero, FALSO);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(pop_GetSeleccion(dlg, 4), 1);
    qitem it = dlg_GetItem(dlg, 6);
    EXPECT_STREQ(dlg_GetTextoItem(it), "15");
    dlg_SetTextoItem(dlg, it, "120");
    ddi_item_numero(dlg, it, nullptr);
    EXPECT_STREQ(dlg_GetTextoItem(it), "15");
    dlg_SetTextoItem(dlg, it, "22.7");
    ddi_item_numero(dlg, it, nullptr);
    pop_SetSeleccion(dlg, 4, 2);
    uint16_t d = 3;
    ddi_acepta(dlg, &vdefObra, &d, &numero, FALSO);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(numero, 22);
    dlg_LiberaDlog(dlg);
    // without a number the number items are hidden
    dlg = ddi_crea_dialogo(&vdefObra, 7, nullptr, FALSO);
    ASSERT_NE(dlg, nullptr);
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(dlg, 6)));
    EXPECT_EQ(pop_GetSeleccion(dlg, 4), 2);
    dlg_LiberaDlog(dlg);
}

// The dialog run modally: a diameter chosen and a number typed, then
// accepted or cancelled; cancelling leaves both as they were.
TEST_F(Diametros, AceptadoOCanceladoEnElDialogo)
{
    struct caso {
        int16_t fin;
        bool aceptado;
        uint16_t diametro, numero;
    } casos[] = {{1, true, 4, 22}, {0, false, 3, 15}};
    for (const caso &k : casos) {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([fin = k.fin] {
            qdlog dlg = dlg_GetDlogPtr();
            if (dlg == nullptr) return;
            pop_SetSeleccion(dlg, 4, 2);
            qitem it = dlg_GetItem(dlg, 6);
            dlg_SetTextoItem(dlg, it, "22.7");
            ddi_item_numero(dlg, it, nullptr);
            dlg_TerminaDlog(fin);
        });
        uint16_t diametro = 3, numero = 15;
        EXPECT_EQ(ddi_selecciona_diametro(&vdefObra, &diametro, &numero, FALSO) != FALSO, k.aceptado) << k.fin;
        EXPECT_EQ(diametro, k.diametro) << k.fin;
        EXPECT_EQ(numero, k.numero) << k.fin;
        guion.quita();
    }
}

}  // namespace
