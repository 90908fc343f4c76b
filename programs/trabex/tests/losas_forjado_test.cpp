// TRABEX's floor-mode rows for two-way slabs on the example job's roof
// (group 3: a waffle slab with a drop panel at column P5, solid slabs):
// menu 0 row 25 makes the drop panel of another column, menu 0 row 26
// gives a solid slab a base reinforcement from its table, menu 1 row 9
// enters a floor reinforcement band and deletes it; each change undone and
// done again, the group saved; exit code 0 and no "not available" box.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fobra.h"
#include "abacos.h"
#include "bidir.h"
#include "bigpilar.h"
#include "fila.h"
#include "panyo.h"
#include "planta.h"
#include "raf.h"
#include "sesion_anotaciones.h"
#include "unidad_trabex.h"

namespace {

using anotaciones::lee_grupo;

class TrabexLosasForjado : public UnidadTrabex {};

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

// The session run on the roof, its end saved; the roof read back to f.
template <typename F> void en_cubierta(const UnidadPrueba &unidad, GuionSesion &g, F &&f)
{
    g.registro(en_menu(1)).menu(3, 34);
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = anotaciones::ejecuta(unidad, g, "/G:3");
    EXPECT_EQ(r.codigo, 0) << r.ficheros[anotaciones::ERRORES] << r.ficheros[anotaciones::MENSAJES];
    EXPECT_EQ(r.ficheros[anotaciones::ERRORES], "");
    EXPECT_EQ(veces(r.ficheros[anotaciones::MENSAJES], NO_DISPONIBLE), 0);
    planta_uni_t *pl = lee_grupo(3);
    ASSERT_NE(pl, nullptr);
    f(pl);
    pl_borra(pl);
    obra_libera(&vdefObra);
}

int cuenta(const planta_uni_t *pl, int32_t tipo)
{
    int n = 0;
    for (nodo_lista_t *k = l_primero(pl_panyos(pl)); k != NULL; k = l_siguiente(k, pl_panyos(pl)))
        n += pa_tipo_panyo((const panyo_t *)l_dato(k)) == tipo;
    return n;
}

// Menu 0 row 25, "one drop panel" (the second of the six), a click on
// column P9 at the waffle's corner: its drop panel made, undone on the
// status line, or undone and done again; the saved roof holds one drop
// panel, or two with one in a record of P9.
TEST_F(TrabexLosasForjado, AbacoDeUnPilarDeshechoYRehecho)
{
    for (bool rehecho : {false, true}) {
        SCOPED_TRACE(rehecho ? "rehecho" : "deshecho");
        GuionSesion g = anotaciones::guion_en_planta();
        g.registro(en_menu(0)).menu(25, 90).clic_item(-1, 1).clic_en_planta(11.0, 10.0);
        g.boton_estado(25);
        if (rehecho) g.boton_estado(26);
        en_cubierta(unidad, g, [&](planta_uni_t *pl) {
            EXPECT_EQ(cuenta(pl, PANYO_ABACO), rehecho ? 2 : 1);
            int deP9 = 0;
            for (int i = 1; i <= fil_componentes(pl_abacos(pl)); i++) {
                const abaco_t *ab = ab_abaco(i, pl);
                if (ab != NULL && ab->abIndPil == 9) deP9++;
            }
            EXPECT_EQ(deP9, rehecho ? 1 : 0);
        });
    }
}

// Menu 1 row 9: "enter" (the only option of a roof without bands), the
// options dialog accepted as it comes (top, 20 cm), the band from
// (6.5, 6.0) to (10.0, 6.0) with its third point 0.45 m off: three bar
// lines, up to 0.40 m.  Undone and done again on the status line.  The row
// chosen again: "delete (top)", a click on the band deletes it, the box
// comes back with "enter" only and is cancelled; the deletion kept, or
// undone.  The saved roof holds no band, or the band of three lines.
TEST_F(TrabexLosasForjado, RefuerzoEntradoYBorradoCadaUnoDeshecho)
{
    for (bool deshecho : {false, true}) {
        SCOPED_TRACE(deshecho ? "borrado deshecho" : "borrado");
        GuionSesion g = anotaciones::guion_en_planta();
        g.registro(en_menu(1)).menu(9, 582).clic_item(-1, 0).clic_aceptar(3005);
        g.clic_en_planta(6.5, 6.0).clic_en_planta(10.0, 6.0).clic_en_planta(7.0, 6.45);
        g.boton_estado(25).boton_estado(26);
        g.registro(en_menu(1)).menu(9, 582).clic_item(-1, 1).clic_en_planta(8.0, 6.2);
        g.clic_aceptar(-1);
        if (deshecho) g.boton_estado(25);
        en_cubierta(unidad, g, [&](planta_uni_t *pl) {
            const array_t *refs = pl_refuerzosArmForjado(pl);
            ASSERT_EQ(fil_componentes(refs), deshecho ? 1 : 0);
            if (!deshecho) return;
            void *d = NULL;
            ASSERT_EQ(raf_tipo((const refuerzo_arm_forjado_t *)fil_componente(refs, 1), &d), REF_ARM_BARRAS);
            const ref_barras_t *rb = (const ref_barras_t *)d;
            EXPECT_EQ(rb->nBarras, 3);
            EXPECT_EQ(rb->datos.sup_inf, ARM_SUPERIOR);
            EXPECT_NEAR(rb->limite.y, 6.4, 1e-6);
        });
    }
}

// Menu 0 row 26 on the waffle c(1,1): the dialog of the waffle's table for
// 30 cm opens at its first row (the job's table gives the waffle one: no
// bars, for both faces), which the four layer buttons take, and is
// accepted; the second button opens the dialog again, cancelled.  The saved
// roof gives the waffle that row in its four layers, as its own value.
TEST_F(TrabexLosasForjado, ArmadoBaseDeLaTablaGuardadoConElGrupo)
{
    {   // before: the waffle has no value of its own
        planta_uni_t *pl = lee_grupo(3);
        ASSERT_NE(pl, nullptr);
        const punto_t p{8.25, 7.5};
        panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
        ASSERT_TRUE(pa != nullptr && pa_reticular(pa));
        EXPECT_FALSE(armbasbi_definida(pabi_datos_reticular(pa)));
        pl_borra(pl);
        obra_libera(&vdefObra);
    }
    GuionSesion g = anotaciones::guion_en_planta();
    g.registro(en_menu(0)).menu(26, 22).clic_en_planta(8.25, 7.5);
    for (int16_t b = 8; b <= 11; b++) g.clic_item(271, b);
    g.clic_aceptar(271);
    anotaciones::anula_en(g, 8.25, 8.5);
    g.clic_cancelar(271);
    en_cubierta(unidad, g, [](planta_uni_t *pl) {
        array_t *tabla = loarbas_lista_reticular(30);
        ASSERT_GT(fil_componentes(tabla), 0);
        const loarbas_candidato_t c = *(const loarbas_candidato_t *)fil_componente(tabla, 1);
        loarbas_libera_lista(&tabla);
        const punto_t p{8.25, 7.5};
        panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
        ASSERT_NE(pa, nullptr);
        ASSERT_TRUE(pa_reticular(pa));
        const arm_base_t *a = pabi_datos_reticular(pa);
        ASSERT_NE(a, nullptr);
        for (int k = 0; k < 4; k++) {
            SCOPED_TRACE(k);
            EXPECT_EQ(a->cada[k], c.cada);
            EXPECT_EQ(a->fi[k], k < 2 ? c.indNeg : c.indPos);
        }
    });
}

}  // namespace
