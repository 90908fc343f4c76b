// Tests of the slab errors dialog: the required depth rounded up, typed
// depths held within 7..200 cm, the walk through the panels with errors
// with and without wrapping, and the dialog run on a fixture job's error
// index (the list, the required depth copied into the depth, the step past
// the last panel, the depth applied), and without the index.
#include "dlgerrlo.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "bidir.h"
#include "cadena.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "idxdatos.h"
#include "inrearfo.h"
#include "listaitm.h"
#include "listas.h"
#include "obrapath.h"
#include "panyo.h"
#include "planta.h"
#include "prueba_errlosas.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "prueba_planta_armado.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

std::string error(int32_t tipo, double valor)
{
    std::string b(12, '\0');
    for (int i = 0; i < 4; i++) b[i] = (char)((uint32_t)tipo >> (8 * i));
    memcpy(&b[4], &valor, 8);
    return b;
}

std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }

// An error record of the given values (kind 0).
erl_t *registro(std::vector<double> valores, std::string *datos)
{
    *datos = "";
    for (double v : valores) *datos += error(0, v);
    erl_t *e = (erl_t *)mem_calloc(1, sizeof(erl_t));
    e->num = (uint16_t)valores.size();
    e->errores = (uint8_t *)mem_calloc(datos->size() + 1, 1);
    memcpy(e->errores, datos->data(), datos->size());
    return e;
}

// The required depth: the largest value rounded up to a whole cm (0.2549 m
// is 26 cm, never 25); without errors the panel's depth.
TEST(ErroresLosa, CantoNecesarioRedondeadoHaciaArriba)
{
    struct caso {
        std::vector<double> valores;
        int cm;
    } casos[] = {{{0.2549}, 26}, {{0.25}, 25}, {{0.2500001}, 25}, {{0.18, 0.2549, 0.21}, 26}, {{0.301}, 31}};
    for (const caso &c : casos) {
        std::string d;
        erl_t *e = registro(c.valores, &d);
        EXPECT_EQ(del_canto_necesario(e, nullptr), c.cm) << c.valores[0];
        errlosa_libera(e);
    }
    for (auto [texto, cm] : {std::pair<const char *, int>{"3", 7}, {"250", 200}, {" 26", 26}, {"", 7}, {"x", 7}})
        EXPECT_EQ(del_limita_canto(texto), cm) << texto;
}

class DialogoErrores : public PruebaPlantaArmado {
protected:
    pantalla_planta_t pantalla_;
    void *viguetas_ = nullptr;
    void SetUp() override
    {
        PruebaPlantaArmado::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        abre_pantalla(&pantalla_);
        res_AbreRecursos(ENTORNO_RECURSOS, 1);
        res_InicRecursos(DEL_RECURSOS, 1);
        losa_con_malla();
        viguetas_ = pa_->alineaciones_viguetas;
        pa_asigna_lo_id_losa(1, pa_);
        pa_->alto = 30;
        pa_->marca_error = 1;
        pa_->datos_tipo_panyo = pa_crea_arm_base();
        armbasbi_inicia((arm_base_t *)pa_->datos_tipo_panyo);
        vdir_crea_directorios_de_fichero("/OBRAS/PRUEBA.RES/X");
    }
    void TearDown() override
    {
        pa_->marca_error = 0;
        mem_free(pa_->datos_tipo_panyo);
        pa_->datos_tipo_panyo = nullptr;
        armbasbi_libera_tablas();
        pa_asigna_lo_id_losa(0, pa_);
        pa_->alineaciones_viguetas = viguetas_;
        res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla_);
        PruebaPlantaArmado::TearDown();
    }
    void indice(std::initializer_list<std::pair<uint16_t, std::string>> losas)
    {
        prueba_graba_errlosas(vdefObra.nombre, 1, losas);
    }
};

// The walk from a node: forwards and backwards, stopping at the list's
// ends, or round it without passing the starting panel; panels without an
// error mark are skipped.
TEST_F(DialogoErrores, SiguientePanyoConError)
{
    lista_t *l = l_crear();
    std::vector<panyo_t> p(5);
    const uint8_t marcas[5] = {1, 0, 1, 0, 0};
    for (int i = 0; i < 5; i++) {
        p[i] = *pa_;
        p[i].marca_error = marcas[i];
        l_insertar_cola(&p[i], l);
    }
    struct caso {
        int desde, sentido;
        BOOL circular;
        int encontrado;   // -1 none
    } casos[] = {{0, 1, FALSO, 2}, {2, 1, FALSO, -1}, {2, 1, CIERTO, 0}, {0, -1, FALSO, -1}, {0, -1, CIERTO, 2},
                 {3, -1, FALSO, 2}, {1, 1, CIERTO, 2}};
    for (const caso &c : casos) {
        nodo_lista_t *n = l_nodo_posicion(c.desde + 1, l);
        panyo_t *pa = del_siguiente_panyo_con_error((int16_t)c.sentido, &n, l, c.circular);
        if (c.encontrado < 0) {
            EXPECT_EQ(pa, nullptr) << c.desde << " " << c.sentido;
        } else {
            EXPECT_EQ(pa, &p[c.encontrado]) << c.desde << " " << c.sentido;
            EXPECT_EQ(l_dato(n), &p[c.encontrado]);
        }
    }
    // a single panel with errors, round the list: none other than itself
    p[2].marca_error = 0;
    nodo_lista_t *n = l_primero(l);
    EXPECT_EQ(del_siguiente_panyo_con_error(1, &n, l, CIERTO), nullptr);
    l_destruir(l);
}

// The dialog on the slab's errors: two lines, the required depth 26 for
// 0.2549 m; 3 typed becomes 7 and 250 becomes 200; the required depth
// pressed is copied into the depth; the next panel asked for past the
// last one returns 1, and the depth is the panel's.  With circular and
// this single panel with errors the same.
TEST_F(DialogoErrores, DialogoDeUnPanyo)
{
    indice({{1, u16(2) + error(0, 0.2549) + error(1, 0.20)}});
    struct visto {
        int lineas = -1;
        std::string canto, necesario, tecleado3, tecleado250, copiado;
        bool explicacion = true;
    };
    static visto s_v;
    for (BOOL circular : {FALSO, CIERTO}) {
        s_v = visto{};
        pa_->alto = 30;
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        guion.paso([] {
            qdlog d = dlg_GetDlogPtr();
            if (d == nullptr) return;
            s_v.lineas = li_GetNumLineas(dlg_GetItem(d, 0));
            s_v.explicacion = dlg_ItemVisible(dlg_GetItem(d, 1));
            s_v.canto = dlg_GetTextoItem(dlg_GetItem(d, 7));
            s_v.necesario = dlg_GetTextoItem(dlg_GetItem(d, 8));
            qitem canto = dlg_GetItem(d, 7);
            dlg_SetTextoItem(d, canto, "3");
            del_item_canto(d, canto, nullptr);
            s_v.tecleado3 = dlg_GetTextoItem(canto);
            dlg_SetTextoItem(d, canto, "250");
            del_item_canto(d, canto, nullptr);
            s_v.tecleado250 = dlg_GetTextoItem(canto);
            del_item_necesario(d, dlg_GetItem(d, 8), nullptr);
            s_v.copiado = dlg_GetTextoItem(canto);
        });
        guion.paso([] { GuionPrueba::clic_id(13); });
        EXPECT_EQ(del_dialogo_errores_losas(pa_, pl_, circular), 1) << circular;
        guion.quita();
        EXPECT_EQ(s_v.lineas, 2);
        EXPECT_FALSE(s_v.explicacion);
        EXPECT_EQ(s_v.canto, " 30");
        EXPECT_EQ(s_v.necesario, " 26");
        EXPECT_EQ(s_v.tecleado3, "  7");
        EXPECT_EQ(s_v.tecleado250, "200");
        EXPECT_EQ(s_v.copiado, " 26");
        EXPECT_EQ(pa_->alto, 26);
    }
    EXPECT_FALSE(errlosa_abierto());
}

// Without ERRLOSAS the dialog still runs, with an empty list; closing it
// returns 0 and leaves the depth as it was.
TEST_F(DialogoErrores, SinIndiceDeErrores)
{
    static int s_lineas;
    s_lineas = -1;
    GuionPrueba guion;
    guion.instala(bucle_GetVentanaPrincipal());
    guion.paso([] {
        qdlog d = dlg_GetDlogPtr();
        if (d == nullptr) return;
        s_lineas = li_GetNumLineas(dlg_GetItem(d, 0));
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(del_dialogo_errores_losas(pa_, pl_, FALSO), 0);
    guion.quita();
    EXPECT_EQ(s_lineas, 0);
    EXPECT_EQ(pa_->alto, 30);
}

}  // namespace
