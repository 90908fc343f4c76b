// The rolled-steel code of a job with a steel column changed from TRABEX:
// the example job with every storey of P2 the simple member of the HEB
// series' smallest profile, its start asking for a plate whose steels are
// not the code's defaults.  A recorded session enters the column-entry
// mode, opens the general data's codes (dialog 4135), picks the next
// rolled-steel code, accepts (the plate catalog's message 0 once), leaves
// the mode and closes saving (the code change used to leave the plate on
// the old code's steel indices, and the next check of it ended the
// program): the job read back has the new code and the
// plate its default steels under it.  Headless and, where an X server can
// be started, on X11.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "acerolam.h"
#include "array.h"
#include "bibperf.h"
#include "cotas.h"
#include "datancl.h"
#include "datmater.h"
#include "dgdatgen.h"
#include "dgnorma.h"
#include "fobra.h"
#include "obra.h"
#include "piezas.h"
#include "plat_entrada.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_miembro.h"
#include "prueba_sesion.h"
#include "serperf.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "ventanas_sesion.h"
#include "placa_sesion_prueba.h"

namespace {

const char *const EJEMPLO = "\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E";
const int16_t NORMAS = 9, ACERO_LAMINADO = 8;

class TrabexNormaPlaca : public SesionPlacaP2 {
protected:
    int32_t norma = -1;

    // P2 steel on every storey, its plate on the last bolt steel and with the
    // profile off centre; the job saved, not calculated.
    void prepara()
    {
        array_t *series = NULL;
        p2_de_acero(&series);
        if (HasFatalFailure()) return;
        pilar_t &p = vdefObra.pilar[pilar];
        placa_t *pl = datancl_crea_placa_por_defecto();
        ASSERT_GT(acerolam_num_aceros_pernos(), 1u);
        pl->indice_acero_pernos = (uint16_t)(acerolam_num_aceros_pernos() - 1);
        pl->anclaje_pernos_hormigon = anclaje_por_defecto(pl->indice_acero_pernos);
        pl->posicion_x_perfil = 1;
        datancl_libera(p.dat_placa_anclaje);
        p.dat_placa_anclaje = datancl_crea(pl, FALSO, 0., 0.);
        norma = vdefObra.normaAceroLam;
        obra_graba(&vdefObra);
        obra_libera(&vdefObra);
    }
    static int32_t anclaje_por_defecto(uint16_t acero);
};

int32_t TrabexNormaPlaca::anclaje_por_defecto(uint16_t acero)
{
    return acerolam_tipo_perno_anclaje(acero) == ACEROLAM_BARRA_LISA ? 2 : 0;
}

TEST_P(TrabexNormaPlaca, CambiarLaNormaDeAceroDaLosAcerosPorDefectoALaPlaca)
{
    VENTANAS_DE_SESION(GetParam());
    prepara();
    if (HasFatalFailure()) return;
    GuionSesion g;
    g.registro(en_menu(0)).menu(3, 312);
    g.clic_aceptar(-1);   // the box the mode opens with on this job
    g.registro(en_menu(0)).menu(3, 726).clic_item(DGDATGEN_DIALOGO, NORMAS);
    g.clic_item(DGNORMA_DIALOGO, ACERO_LAMINADO).tecla_item(DGNORMA_DIALOGO, ACERO_LAMINADO, PLAT_VK_DOWN);
    g.tecla_item(DGNORMA_DIALOGO, ACERO_LAMINADO, PLAT_VK_RETURN);
    g.clic_aceptar(DGNORMA_DIALOGO);
    g.clic_aceptar(DGDATGEN_DIALOGO);
    g.registro(en_menu(0)).menu(30, 745);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1).clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_MENUS_DE_PRUEBA | SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string aviso = msg_texto("/usr/VELK/BRALDEN/PLACANCL", 0);
    const std::string &m = r.ficheros[MENSAJES];
    ASSERT_NE(m.find(aviso), std::string::npos) << m;
    EXPECT_EQ(m.find(aviso), m.rfind(aviso)) << "said more than once: " << m;
    lee_obra();
    if (HasFatalFailure()) return;
    EXPECT_NE(vdefObra.normaAceroLam, norma);
    const datancl_t *d = vdefObra.pilar[pilar].dat_placa_anclaje;
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->calcular_placa);
    placa_t *defecto = datancl_crea_placa_por_defecto();   // under the job's code, as read
    EXPECT_EQ(d->placa->norma_indices, vdefObra.normaAceroLam);
    EXPECT_EQ(d->placa->indice_acero_placa, defecto->indice_acero_placa);
    EXPECT_EQ(d->placa->indice_acero_pernos, defecto->indice_acero_pernos);
    EXPECT_EQ(d->placa->anclaje_pernos_hormigon, anclaje_por_defecto(defecto->indice_acero_pernos));
    EXPECT_EQ(d->placa->posicion_x_perfil, 1);   // what is not a steel stays
    datancl_libera_placa(defecto);
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexNormaPlaca, ::testing::Values("headless", "x11"));

}  // namespace
