// The editors opened on a job as the job options will open them: every
// kind the job has a table of (the skin-bar kinds once a beam series)
// reaches its editor's dialog, and Cancel in
// each leaves the job's tables as they were (the column table among them).
#include "prueba_editores.h"

#include "dgtablo.h"
#include "dgtarpi.h"
#include "dgtabaco.h"
#include "dgtpanta.h"
#include "dgtpiel.h"
#include "dgtvest.h"
#include "dgtviga.h"
#include "dgtreti.h"
#include "dgtuni.h"
#include "prueba_editores_tablas.h"
#include "tabgen.h"

namespace {

class Conductor : public PruebaEditores {};

TEST_F(Conductor, AbreCadaEditorSobreLaObra)
{
    // every table the job has: the kind and its beam series (USHRT_MAX none)
    std::vector<std::pair<int16_t, uint16_t>> tablas;
    for (int16_t t : {9, 11, 10, 12, 2, 3, 4, 5, 6, 7, 8, 0, 13, 14}) tablas.push_back({t, USHRT_MAX});
    for (int16_t t : {TABLA_ARM_PIEL_NORMALES, TABLA_ARM_PIEL_CIMENTACION}) {
        const lista_series_vigas_t &l = t == TABLA_ARM_PIEL_NORMALES ? datos()->VigasNormales : datos()->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries; s++) tablas.push_back({t, s});
    }
    size_t nPiel = tablas.size();
    for (int16_t t = TABLA_ARM_VIGAS_INF_NORMALES; t <= TABLA_ARM_VIGAS_SUP_SM_PATILLA_CIMENTACION; t++) {
        const lista_series_vigas_t &l = t % 2 == 1 ? datos()->VigasNormales : datos()->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries; s++)
            if (*dgtcomun_tabla_tipo(datos(), t, s) != nullptr) tablas.push_back({t, s});
    }
    size_t nVigas = tablas.size();
    for (int16_t t : {TABLA_ESTR_VIGAS_NORMALES, TABLA_ESTR_VIGAS_CIMENTACION}) {
        const lista_series_vigas_t &l = t == TABLA_ESTR_VIGAS_NORMALES ? datos()->VigasNormales : datos()->VigasCimentacion;
        for (uint16_t s = 0; s < l.numSeries; s++) tablas.push_back({t, s});
    }
    std::vector<int16_t> tipos;
    std::vector<tabla_armado_t *> antes;
    for (auto [t, s] : tablas) {
        tipos.push_back(t);
        tabla_armado_t **slot = dgtcomun_tabla_tipo(datos(), t, s);
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(*slot, nullptr) << t;
        antes.push_back(tab_copia(*slot));
    }
    static std::vector<int16_t> dialogos;
    dialogos.clear();
    std::vector<std::function<void()>> pasos;
    for (size_t i = 0; i < tipos.size(); i++)
        pasos.push_back([] {
            qdlog d = dlg_GetDlogPtr();
            if (d == nullptr) return;
            dialogos.push_back(d->id);
            dlg_TerminaDlog(0);
        });
    std::vector<int16_t> abiertos;
    corre(pasos, [&] {
        abiertos = prueba_editores_tablas(&obra_);
        return 0;
    });
    EXPECT_EQ(abiertos, tipos);
    std::vector<int16_t> esperados = {DGTABLO_DIALOGO, DGTABLO_DIALOGO, DGTABLO_DIALOGO, DGTABLO_DIALOGO,
                                      DGTRETI_DIALOGO, DGTRETI_DIALOGO, DGTUNI_DIALOGO,  DGTABACO_DIALOGO,
                                      DGTABACO_DIALOGO, DGTPANTA_DIALOGO, DGTPANTA_DIALOGO, DGTARPI_DIALOGO};
    esperados.resize(nPiel, DGTPIEL_DIALOGO);
    esperados.resize(nVigas, DGTVIGA_DIALOGO);
    esperados.resize(tipos.size(), DGTVEST_DIALOGO);
    EXPECT_EQ(dialogos, esperados);
    for (size_t i = 0; i < tablas.size(); i++) {
        EXPECT_TRUE(tab_iguales(*dgtcomun_tabla_tipo(datos(), tablas[i].first, tablas[i].second), antes[i]))
            << tipos[i];
        tab_libera(antes[i]);
    }
}

}  // namespace
