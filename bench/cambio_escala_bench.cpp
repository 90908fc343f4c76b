// The construction drawings' envelope sheets and a drawing's scale change at
// size: an envelope plan of 80 frames (4 groups of 20), each sheet three
// diagrams of 400 points drawn into its own plot file and entered into the
// composition list (aim: under 5 s); and the scale change of one floor
// plan of a 20-storey job of 500 columns a floor (the floor routine draws
// the 500 columns and 1000 beams of the floor) from 1:50 to 1:100, the plan
// drawn again through the plans run with the old plot file set aside
// (aim: under 2 s); then the same plan at 1:200 composed with 29 drawings
// of 10 x 8 cm on one A0 sheet, and its scale changed from the composition
// dialog's command (the redraw, the outlines read again, the sheet
// composed again where the drawing no longer fits, "#213#" answered yes
// by a timer step): to 1:250, where it fits in its place, then to 1:150,
// where it no longer does (aim: each under 2 s).
#include <chrono>
#include <cmath>
#include <functional>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "array.h"
#include "banco_dialogo.h"
#include "cplano.h"
#include "dlgcomp.h"
#include "dlginfo.h"
#include "entcable.h"
#include "genusfon.h"
#include "itmpant.h"
#include "lumbra.h"
#include "opcomp.h"
#include "planarray.h"
#include "prueba_dibujos_lst.h"
#include "prueba_guion.h"
#include "recurgen.h"
#include "superpla.h"
// The composition and the plans each name an empty title block CAJ_VACIO
// (a text there, a kind here); this benchmark uses neither, and the plans'
// headers below want their own.
#undef CAJ_VACIO
#include "banco_tiempos.h"
#include "banco_unidad.h"
#include "cambesc.h"
#include "defplano.h"
#include "dibcp.h"
#include "obra.h"
#include "planos.h"
#include "plenvol.h"
#include "velkperi.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

void envolvente(pl_envol_vigas_t *, int16_t, int16_t indice, BOOL, BOOL)
{
    vplan_salida_t *s = vplan_salida_actual();
    vplan_define_capa(s, 1, "Envolventes", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    for (int d = 0; d < 3; d++)
        for (int i = 0; i < 400; i++) {
            const double x0 = i * 0.0005, x1 = (i + 1) * 0.0005;
            vplan_linea(s, x0, d * 0.06 + 0.02 * std::sin(x0 * 20 + indice), x1,
                        d * 0.06 + 0.02 * std::sin(x1 * 20 + indice));
        }
}

int16_t planta(const char *nombre, obra_t *obra, int16_t, int16_t, defplano_planta_t *, double div, int16_t, int16_t,
               BYTE)
{
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return 0;
    vplan_define_capa(s, 1, "Pilares", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    for (int i = 0; i < 500; i++) {   // a grid of 25 x 20 columns 5 m apart, 0.4 m square
        const double x = (i % 25) * 5.0, y = (i / 25) * 5.0;
        const double c[5][2] = {{x, y}, {x + 0.4, y}, {x + 0.4, y + 0.4}, {x, y + 0.4}, {x, y}};
        for (int k = 0; k < 4; k++) vplan_linea(s, c[k][0] / div, c[k][1] / div, c[k + 1][0] / div, c[k + 1][1] / div);
        if (i % 25 != 24) vplan_linea(s, (x + 0.4) / div, (y + 0.2) / div, (x + 5.0) / div, (y + 0.2) / div);
        if (i / 25 != 19) vplan_linea(s, (x + 0.2) / div, (y + 0.4) / div, (x + 0.2) / div, (y + 5.0) / div);
    }
    vplan_cierra_salida(s);
    return 1;
}

void nada(void) {}

// One output device, a DXF file, as the installation's devices.
void dispositivos(void)
{
    perif_formatos_defecto();
    lista_perifericos_t l = {};
    l.numero = 1;
    l.lista = static_cast<periferico_t *>(mem_calloc(1, sizeof(periferico_t)));
    periferico_t &d = l.lista[0];
    snprintf(d.nombre, sizeof d.nombre, "%s", "Fichero DXF");
    d.tipo = PT_DXF;
    d.formato = 3;
    snprintf(d.dxf.directorio, sizeof d.dxf.directorio, "%s", "\\CAD");
    d.dxf.divEscala = 100;
    snprintf(d.dxf.phi, sizeof d.dxf.phi, "%s", "%%c");
    snprintf(d.dxf.tipoLetra, sizeof d.dxf.tipoLetra, "%s", "monotxt");
    perif_graba_perifericos(&l);
    perif_libera_perifericos(&l);
}

// The composition's scale slot with the divisor given here (the program's
// dialog is not asked).
int32_t s_divisor = 0;
int16_t cambia_escala(void *nombres, void *datos, int32_t *div1, int32_t *)
{
    int32_t d = s_divisor;
    (void)div1;
    return cambesc_cambia_escala_dibujo((array_t *)nombres, (cambesc_datos_t *)datos, &d, NULL);
}
int16_t hay_escalables(void *datos) { return cambesc_hay_dibujos_escalables((const cambesc_datos_t *)datos); }

std::function<void(const lumbra_composicion_t *)> s_ranura;
BOOL ranura(const lumbra_composicion_t *c)
{
    if (s_ranura) s_ranura(c);
    return FALSO;
}

// A plot file of a w x h m rectangle, on layer 1.
void rectangulo_fpl(const std::string &ruta, double w, double h)
{
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta.c_str());
    if (s == NULL) std::abort();
    vplan_define_capa(s, 1, "Dibujo", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    vplan_rectangulo(s, 0.0, 0.0, w, h);
    vplan_cierra_salida(s);
}

}   // namespace

int main()
{
    BancoUnidad &unidad = banco_unidad();
    unidad.copia_de_la_construida(VELK_UNIDAD_CONSTRUIDA, {"CONFIG", "Q8W", "BRALDEN", "PLANOS"});
    conf_lee_internacional(NULL);
    Internacional.idioma = 1;
    // the composition dialog's screen and resources, for the re-placing below
    banco_abre_pantalla();
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    itm_RegistraReceptores(entc_receptores());

    // the envelope plan of 80 frames
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/ENVOL/BANCO"));
    uint16_t elementos[20];
    for (uint16_t j = 0; j < 20; j++) elementos[j] = (uint16_t)(j + 1);
    seleccion_grupo_t grupos[4];
    for (seleccion_grupo_t &g : grupos) g = {CIERTO, SEL_GRUPO_VARIOS, 20, elementos};
    pl_envol_vigas_t envol{};
    envol.divEscala = 100;
    envol.grupos = {4, grupos};
    const std::string lista = unidad.en("lista.txt").string();
    const banco_tiempos_t te = banco_mide(3, [&] {
        FILE *f = fopen(lista.c_str(), "wb");
        if (f == NULL ||
            pln_plano_envol_vigas("ENVOL", "BANCO", 1, f, 0, &envol, 0, NULL, NULL,
                                  reinterpret_cast<fncplano_slot_t>(envolvente)) != 1)
            std::abort();
        fclose(f);
    });
    printf("envelope plan of 80 frames drawn and listed: best %.0f ms, mean %.0f ms (aim < 5000 ms)\n", te.mejor,
           te.suma / 3);

    // the scale change of one floor plan of a 20-storey job
    dispositivos();
    for (const char *c : {"usr/VELK/TEMPORAL", "OBRAS/BANCO.TMP", "OBRAS/BANCO.DAT"})
        std::filesystem::create_directories(unidad.en(c));
    lista_planos_planta_t tipos = {};
    defplano_lista_defecto(&tipos);
    if (!defplano_graba_planta(&tipos)) std::abort();
    defplano_libera_planta(&tipos);
    obra_t obra{};
    obra.con_estructura = CIERTO;
    obra.normaHorm = 1;
    obra.numPilares = 500;
    obra.nombre = cad_duplica("/OBRAS/BANCO.Q8E");
    fncPlanos *fnc = dibcp_crea_fnc_planos(&obra, planta, NULL, NULL, nada, nada);
    tipo_plano_t t = {};
    t.numero = 1;
    t.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    t.lista[0].tipo = PLANO_PLANTA;
    tpl_plano_por_defecto(&t.lista[0], 1);
    t.lista[0].dibujar = CIERTO;
    t.lista[0].u.pl_planta.inicial = 1;
    t.lista[0].u.pl_planta.final = 1;
    t.lista[0].u.pl_planta.divEscala = 50;
    t.numCajetines = 1;
    t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
    t.listaCaj[0] = cajetin_plano_t{0, CAJ_NINGUNO, 0, 0, ""};
    if (!tpl_graba_tipo_plano(NULL, "/OBRAS/BANCO.DAT", fncplano_sufijo_lista(fnc), &t)) std::abort();
    tpl_libera_tipo_plano(&t);
    if (planta("PL01GR01", &obra, 1, 1, NULL, 50, 0, 0, 0) != 1) std::abort();
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, "PL01GR01", &obra, ruta);
    const int16_t porGrupo[1] = {20};
    cambesc_datos_t *d =
        cambesc_crea_datos_para_cambio_escala(fnc, NULL, &obra, 1, 20, porGrupo, "Banco", NULL, NULL, PRG_TRABEX, NULL,
                                              "/OBRAS/BANCO.DAT");
    int veces = 0;
    const banco_tiempos_t tc = banco_mide(5, [&] {
        array_t *nombres = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(nombres, ruta);
        int32_t div = veces++ % 2 == 0 ? 100 : 50;
        if (cambesc_cambia_escala_dibujo(nombres, d, &div, NULL) != 1) std::abort();
        arr_Destruir(nombres);
    });
    printf("scale change of a floor plan of 500 columns, redrawn: best %.0f ms, mean %.0f ms (aim < 2000 ms; "
           "the composition's re-placing not measured)\n",
           tc.mejor, tc.suma / 5);

    // the re-placing: the plan at 1:200 among 29 drawings on one A0 sheet
    {
        int32_t div = 200;
        array_t *nombres = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(nombres, ruta);
        if (cambesc_cambia_escala_dibujo(nombres, d, &div, NULL) != 1) std::abort();
        arr_Destruir(nombres);
    }
    {
        perif_formatos_defecto();
        lista_perifericos_t l = {};
        l.numero = 1;
        l.lista = static_cast<periferico_t *>(mem_calloc(1, sizeof(periferico_t)));
        periferico_t &p = l.lista[0];
        snprintf(p.nombre, sizeof p.nombre, "%s", "DXF A0");
        p.tipo = PT_DXF;
        p.formato = 0;
        p.limites = CIERTO;
        snprintf(p.dxf.directorio, sizeof p.dxf.directorio, "%s", "\\CAD");
        p.dxf.divEscala = 100;
        snprintf(p.dxf.phi, sizeof p.dxf.phi, "%s", "%%c");
        snprintf(p.dxf.tipoLetra, sizeof p.dxf.tipoLetra, "%s", "monotxt");
        perif_graba_perifericos(&l);
        perif_libera_perifericos(&l);
    }
    for (const char *c : {"usr/VELK/PLANOS/OTROS", "usr/VELK/OBRAS/ESCALA", "CAD"})
        std::filesystem::create_directories(unidad.en(c));
    {
        // the plan's extent at 1:200: 120.4 x 95.4 m of columns
        std::string lista = "VELK3D/BANCO\n1\nDistribucion\n0\n1\n30, 18.000000, 6.000000, <VACIO>\n0\n";
        entrada_lst plano;
        plano.nombre = "PL01GR01";
        pieza_lst pp;
        pp.contorno = prueba_rectangulo_lst(0, 0, 12040.0 / 200, 9540.0 / 200);
        pp.nombre_contorno = "PL01GR01";
        pp.fichero = ruta;
        plano.piezas.push_back(pp);
        lista += prueba_entrada_lst(plano);
        for (int k = 0; k < 29; k++) {
            const std::string fpl = "/usr/VELK/PLANOS/OTROS/D" + std::to_string(k) + ".FPL";
            rectangulo_fpl(fpl, 0.10, 0.08);
            entrada_lst e;
            e.nombre = "D" + std::to_string(k);
            pieza_lst q;
            q.contorno = prueba_rectangulo_lst(0, 0, 10, 8);
            q.nombre_contorno = e.nombre;
            q.fichero = fpl;
            e.piezas.push_back(q);
            lista += prueba_entrada_lst(e);
        }
        FILE *f = fopen(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST").c_str(), "wb");
        fwrite(lista.data(), 1, lista.size(), f);
        fclose(f);
    }
    lumbra_registra_dialogo(ranura);
    GuionPrueba guion;   // "#213#" (compose again?) answered yes
    guion.instala(bucle_GetVentanaPrincipal());
    static int preguntas = 0;
    for (int i = 0; i < 50; i++)
        guion.paso([] {
            if (dlg_GetDlogPtr() == nullptr) return;
            preguntas++;
            dlg_TerminaDlog(1);
        });
    double ms[2] = {-1, -1};
    uint32_t en_hoja = 0, hojas = 0, hojas_despues = 0;
    s_ranura = [&](const lumbra_composicion_t *c) {
        DlgLumbra_t *dl = dlgcomp_crea(c);
        if (dl == nullptr) return;
        const int32_t divisores[2] = {250, 150};
        for (int v = 0; v < 2; v++) {
            uint32_t i = 0, j = 0, k = 0;
            bool esta = false;
            for (; i < planarray_num_planos(dl->array_de_planos); i++)
                if (cplano_busca_fpl(dl->array_de_planos->planos[i], ruta, &j, &k)) {
                    esta = true;
                    break;
                }
            if (!esta) break;
            if (v == 0) {
                en_hoja = cplano_num_dibujos(dl->array_de_planos->planos[i]);
                hojas = planarray_num_planos(dl->array_de_planos);
            }
            s_divisor = divisores[v];
            const auto t0 = std::chrono::steady_clock::now();
            const int16_t r = opescala_cambia(dl, i, j, k);
            ms[v] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (r != 1) ms[v] = -1;
        }
        hojas_despues = planarray_num_planos(dl->array_de_planos);
        dlgcomp_destruye(&dl);
    };
    lumbra_resultado_t res;
    lumbra_ejecuta("BANCO", nullptr, BATCH_NO, "/usr/VELK/OBRAS/ESCALA", d, 1, hay_escalables, cambia_escala, nullptr,
                   &res);
    s_ranura = nullptr;
    guion.quita();
    lumbra_registra_dialogo(nullptr);
    printf("the plan's scale changed from the composition, its sheet holding %u of the %u drawings (%u sheets): "
           "1:200 to 1:250 %.0f ms (it fits where it is), then to 1:150 %.0f ms (%d question answered, the "
           "sheet composed again, %u sheets after; the timer step included), redraw and re-placing (aim < 2000 ms each)\n",
           en_hoja, 30u, hojas, ms[0], ms[1], preguntas, hojas_despues);
    itm_RegistraReceptores(nullptr);
    gen_Termina();

    cambesc_libera_datos_para_cambio_escala(d);
    fncplano_libera(fnc);
    cad_libera(obra.nombre);
    return 0;
}
