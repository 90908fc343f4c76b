// prueba_viento.h - the fixture of the wind dialogs' tests: a job record
// with the wind defaults of a new job and a given number of floors (band
// widths not given), the screen and the engine's boxes of the seismic
// dialogs' fixture, and a stand-in for the second-order effects dialog of
// the combinations editor (not built yet) that sets a factor.
#pragma once

#include <cstring>
#include <string>

#include "../../tests/prueba_dialogos_sismo.h"
#include "convers.h"
#include "dgnormv.h"
#include "dgvi_gen.h"
#include "velkdir.h"
#include "velkspy.h"

namespace {

inline double efectos_factor = 2.0;
inline int efectos_llamadas = 0;
inline int32_t efectos_norma = -1;
inline std::string efectos_ruta;
inline datosCalc_t *efectos_calc = nullptr;
inline int16_t efectos_prueba(datosCalc_t *calc, datsismo_t *, int32_t norma, const char *ruta, BOOL *con,
                              double *factor)
{
    efectos_llamadas++;
    efectos_norma = norma;
    efectos_ruta = ruta != nullptr ? ruta : "";
    efectos_calc = calc;
    *con = CIERTO;
    *factor = efectos_factor;
    return 1;
}

class PruebaViento : public PruebaDialogosSismo {
protected:
    obra_t obra_{};

    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        Internacional.sistema_unidades = 1;
        static bool unidades = false;
        if (!unidades) conv_inicia();
        unidades = true;
        memset(&obra_, 0, sizeof obra_);
        obra_.nombre = (char *)"/OBRAS/PRUEBA";   // on the test drive
        vdir_crea_ruta("/OBRAS/PRUEBA", FALSO);
        obra_.normaHorm = 5;
        obra_.datosCalc = &calc_;
        obra_.sismo = sismo();
        viento_t &v = obra_.viento;
        v.viento = VNT_GENERAL;
        v.viento_x = v.viento_y = CIERTO;
        v.coef_mas_x = v.coef_menos_x = v.coef_mas_y = v.coef_menos_y = 1.0;
        v.ancho_x = v.ancho_y = -1.0;
        v.factor_desplazamientos = 1.0;
        v.viento_NTE = {1, 0};
        v.viento_CIRSOC = {27.2, 1.65, 0.5};
        v.viento_ITALIA.zona = 0;
        v.viento_BRASIL = {45, 3, 1, 1.0, 1.0, 1.0, 1.0, 1.0};
        v.viento_PARAGUAY = {50, 2, 1, 1.0, 1.0, 1.0, 1.0, 1.0};
        v.viento_URUGUAY = {43.9, 1.0, 2, 1.15, 0.0};
        v.viento_GENERAL.coef_x = v.viento_GENERAL.coef_y = 1.2;
        v.viento_GENERAL.factor_x = v.viento_GENERAL.factor_y = 1.0;
        v.viento_MEXICO = {30, 1, 1.3};
        efectos_llamadas = 0;
        vdir_borra_fichero(DGVI_GEN_BIBLIOTECA);
    }
    void TearDown() override
    {
        viento_general_t &g = obra_.viento.viento_GENERAL;
        if (g.nombre_curva_presiones != nullptr) cad_libera(g.nombre_curva_presiones);
        if (g.puntos_curva_presiones != nullptr) arr_Destruir(g.puntos_curva_presiones);
        if (obra_.planta != nullptr) mem_free(obra_.planta);
        dgnormv_pon_listado(nullptr);
        dgnormv_pon_tabla_plantas(nullptr);
        PruebaDialogosSismo::TearDown();
    }
    // Floors with the given X and Y widths.
    void plantas(std::initializer_list<std::pair<double, double>> anchos)
    {
        obra_.numPlantas = (uint16_t)anchos.size();
        obra_.planta = (planta_t *)mem_calloc(anchos.size(), sizeof(planta_t));
        int i = 0;
        for (auto [x, y] : anchos) {
            obra_.planta[i].anchoVientoX = x;
            obra_.planta[i].anchoVientoY = y;
            i++;
        }
    }
    // The job's wind record and floors as bytes, to compare them whole.
    std::string estado() const
    {
        std::string r((const char *)&obra_.viento, sizeof obra_.viento);
        if (obra_.planta != nullptr) r.append((const char *)obra_.planta, sizeof(planta_t) * obra_.numPlantas);
        return r;
    }
    static std::string viento_texto(uint16_t n)
    {
        const char *t = msg_texto(VIENTO_CATALOGO, n);
        return t != nullptr ? t : "";
    }
    static void marca(int16_t id, bool m)
    {
        dlg_MarcaItem(it(id), m ? CIERTO : FALSO);
        pulsa(id);
    }
    static bool visible(int16_t id) { return dlg_ItemVisible(it(id)) != FALSO; }
    static bool habilitado(int16_t id) { return dlg_ItemHabilitado(it(id)) != FALSO; }
    static void acepta() { dlg_TerminaDlog(1); }
    static void cancela() { dlg_TerminaDlog(0); }
};

}  // namespace
