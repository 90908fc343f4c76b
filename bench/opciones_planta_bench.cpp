// The floor program's small handlers at size: the floor types of a floor of
// 5,000 one-way panels of 40 types (aim: under 5 ms) and 100,000 tests of a
// point against the capture box (aim: under 2 ms), and each job option
// dialog loaded from the resource file and freed (aim: under 20 ms).
#include <cstdio>
#include <vector>

#include "banco_planta.h"
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "cap.h"
#include "dgflecha.h"
#include "dopj.h"
#include "helpflec.h"
#include "opcflo.h"
#include "panyo.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "tfor.h"
#include "vigueta.h"

int main()
{
    BancoUnidad unidad;
    banco_planta_en_unidad(unidad);

    // 5,000 one-way panels with a joist each, 40 types of 20 depths, names in
    // both letter cases.
    lista_t *panyos = l_crear(), *vacia = l_crear();
    for (int i = 0; i < 5000; i++) {
        char nombre[9];
        snprintf(nombre, sizeof nombre, i % 2 ? "t%02d" : "T%02d", i % 40);
        const double canto = 0.20 + 0.01 * (i % 20);
        panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.7, 0.12, canto, p_crea(0, 0), 0.0, vacia, nombre, 5, 0, NULL);
        if (pa->viguetas == NULL) pa->viguetas = l_crear();
        l_insertar_cola(vt_crea(p_crea(0, i), p_crea(4, i), '1'), pa->viguetas);
        l_insertar_cola(pa, panyos);
    }
    uint32_t tipos = 0;
    const banco_tiempos_t t = banco_mide(20, [&] {
        array_t *a = tfor_tipos_forjado(panyos);
        tipos = arr_GetNumElementos(a);
        arr_DestruirPunteros(a, NULL);
    });
    printf("tfor_tipos_forjado, 5000 panels, %u types: best %.3f ms, mean %.3f ms (aim < 5 ms)\n", tipos, t.mejor,
           t.suma / 20);

    // 100,000 points on a 1 m grid around a box of 1 m by 2 m.
    const punto_t c1 = {0, 0}, c2 = {1, 2};
    std::vector<punto_t> puntos;
    for (int i = 0; i < 100000; i++) puntos.push_back(punto_t{(i % 400) * 0.01 - 1.0, (i / 400) * 0.02 - 1.0});
    int dentro = 0;
    const banco_tiempos_t c = banco_mide(20, [&] {
        dentro = 0;
        for (const punto_t &p : puntos) dentro += cap_punto_en_caja(&p, &c1, &c2) ? 1 : 0;
    });
    printf("cap_punto_en_caja, 100000 points (%d in): best %.3f ms, mean %.3f ms (aim < 2 ms)\n", dentro, c.mejor,
           c.suma / 20);

    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos("/usr/VELK/BRALDEN/UNIDIR", 1);
    const int16_t dialogos[] = {OPA_DIALOGO_LONGITUDES, DOPJ_DIALOGO_ARMADO,  DOPJ_DIALOGO_MONTAJE,
                                DOPJ_DIALOGO_UCORT,     DOPJ_DIALOGO_ARMPIEL, DOPJ_DIALOGO_ESTRIBOS,
                                DOPJ_DIALOGO_TORSION,   DOPJ_DIALOGO_ARMADO_TORSION,
                                DGFLECHA_DIALOGO,       HELPFLEC_DIALOGO};
    for (int16_t id : dialogos) {
        bool leido = true;
        const banco_tiempos_t d = banco_mide(20, [&] {
            qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", id, -2);
            leido = leido && dlg != NULL;
            dlg_LiberaDlog(dlg);
        });
        printf("dialog %d loaded and freed%s: best %.3f ms, mean %.3f ms (aim < 20 ms)\n", id,
               leido ? "" : " (NOT FOUND)", d.mejor, d.suma / 20);
    }
    res_ReiniciaModulo();
    pantalla_planta_cierra(&pantalla);

    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) pa_libera((panyo_t *)l_dato(n));
    l_destruir(panyos);
    l_destruir(vacia);
    return 0;
}
