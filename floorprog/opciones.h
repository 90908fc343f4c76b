// opciones.h - the operations behind the menu rows of the floor program and
// the services of the floor program's neighbours that the shell calls.
//
// Each is defined by the module that owns it (named in its group below);
// the shell only names them in its menu tables and rules.  A row operation
// takes the selection character, the row number (-1 when the row is left)
// and the current floor, and returns 1 to keep the running option going,
// 0 to go on, -1 when it has ended.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct panyo_t;
struct obra_t;
struct lista_t;
struct array_t;

typedef int (*op_menu_t)(char tecla, int opcion, void *planta);

// ---- job selection and new job (sel_)
int sel_op_otra_obra(char tecla, int opcion, void *planta);
int sel_op_obra_antigua(char tecla, int opcion, void *planta);
// ---- beam and wall editing (ev_, mv_, bv_, pv_, cbv_, fv_)
int ev_op_entrada_vigas(char tecla, int opcion, void *planta);
int ev_op_entrada_muros(char tecla, int opcion, void *planta);
int mv_op_alinea_vigas(char tecla, int opcion, void *planta);
int bv_borrar_vigas(char tecla, int opcion, void *planta);
int pv_op_prolonga_vigas(char tecla, int opcion, void *planta);
int cbv_op_cambia_vigas(char tecla, int opcion, void *planta);
int mv_op_desplaza_vigas(char tecla, int opcion, void *planta);
int fv_op_empotramientos(char tecla, int opcion, void *planta);
int fv_op_divide_en_apoyos(char tecla, int opcion, void *planta);
int mv_mostrar_contornos(char tecla, int opcion, void *planta);
BOOL mv_hay_contornos_visibles(void);            // the contours are shown
// ---- current beam and inclined beams (vac_, ovi_)
int vac_op_panel_viga(char tecla, int opcion, void *planta);
int ovi_op_vigas_inclinadas(char tecla, int opcion, void *planta);
// ---- beam results, listings and frames (rvi_, prt_)
// beam errors, alignments and modify reinforcement (resvigas/)
int oeav_errores_vigas(char tecla, int opcion, void *planta);
int avi_opciones_alineaciones(char tecla, int opcion, void *planta);
int omaj_modifica_armado(char tecla, int opcion, void *planta);
// equalization lines (panyos/ligulos.h)
int ligulos_operacion(char tecla, int fila, void *planta);
// ---- slab results and reinforcement (rlo_)
int rlo_op_resultados_losas(char tecla, int opcion, void *planta);
int rlo_op_refuerzos_forjado(char tecla, int opcion, void *planta);
// ---- floor plan drawing (dib_)
int dib_op_bandas(char tecla, int opcion, void *planta);
int dib_op_referencias_pilares(char tecla, int opcion, void *planta);
int dib_op_secciones(char tecla, int opcion, void *planta);
// ---- loads (vkc_)
int vkc_op_cargas(char tecla, int opcion, void *planta);
// ---- hand-over to other programs (hnd_)
int hnd_op_cimentacion(char tecla, int opcion, void *planta);
int hnd_op_calculo(char tecla, int opcion, void *planta);
// ---- column dimensioning, options, hollow-core tests (opdp_, opa_, opc_)
int opdp_op_dimensiona_pilares(char tecla, int opcion, void *planta);
int opa_op_opciones(char tecla, int opcion, void *planta);
int opc_op_pruebas_alveoplacas(char tecla, int opcion, void *planta);
// Its row 8: the alignment ends of the panel picked tested and drawn (a
// selection option; one-way and waffle panels only).
int opc_prueba_un_panyo(char tecla, int opcion, struct planta_uni_t *planta);
void opc_prueba_un_panyo_punto(const punto_t *punto, struct planta_uni_t *planta);
// ---- the group's export file (fus_): FALSO, reported, when it cannot be written
BOOL fus_graba_grupo(uint16_t ngr, struct planta_uni_t *pl);
BOOL fus_existe_grupo(uint16_t ngr);
// ---- panel refresh (mpa_, opc_)
// Draws a panel's joists again and, with resaltar, its outline highlighted;
// the drawing is exclusive-or, so a second call takes the highlight off.
void mpa_redibuja_panyo(struct panyo_t *pa, int resaltar, struct planta_uni_t *planta);
void opc_regenera_panyos_pendientes(struct planta_uni_t *pl, BOOL redibujar);
// Without calculation results in the job, CIERTO at once; otherwise, with
// preguntar, asks whether they may be discarded (FALSO when the user
// declines), then drops them with the calculated state as
// opc_deja_calculo does (the floors it touched saved) and gives CIERTO.
BOOL opc_descartar_resultados(BOOL preguntar, struct planta_uni_t *planta);
// ---- loads (mc_)
void mc_muestra_cargas(struct planta_uni_t *pl);
// ---- earth pressures of the walls (mur_): for every wall of the job over
// the floor's group that has earth pressures and wall beams on the floor,
// each of its two faces with its minimum and increment at the floor's
// level, the 0-based CCE of both and the drawing scale; the number of walls
// walked, -1 when the pressures cannot be evaluated
typedef void (*mur_cara_empuje_t)(double x1, double y1, double x2, double y2, double minimo, double incremento,
                                  int indCCEMinimo, int indCCEIncremento, double escala);
int16_t mur_empujes_planta(struct planta_uni_t *pl, mur_cara_empuje_t cara);
// ---- walls on beams (mv2_)
// Lays the wall beams of a job wall again on a copied floor; FALSO when it cannot.
BOOL mv2_rehace_vigas_de_muro(void *muro, struct planta_uni_t *pl, uint16_t grupoReferencia);
// ---- automatic wall generation (gma_): "/GENMUROS" on the loaded job and
// the current floor (*planta follows the groups it makes current), 1 when
// it generated a wall; "/STS" puts back the job's files from the copies the
// generation left, on the job's main file path, before the job is opened
int16_t gma_genera_muros(struct obra_t *obra, struct planta_uni_t **planta);
void gma_recupera_sts(const char *nombre_obra);
// ---- job walls (mur_): whether a job wall can stand on a floor copied
// from group grupo (the job module's wall and group test): 1 it can, 0 it
// cannot, -1 the test could not run
int16_t mur_compatible_con_grupo(const void *muro, uint16_t grupo, const struct obra_t *obra);
// ---- shear walls of a group (pau_, paun_), beam depth check (mv_), panel rebuild (parehpa_),
//      drop panels (bab_), beam rebuilding (rv_): the floor model's load and read callbacks
void pau_generar_pantallas_de_grupo(uint16_t numPantallas, uint16_t ngr, struct planta_uni_t *pl,
                                    struct lista_t *panyosDePantallas);
int16_t paun_anadir_vigas_de_pantallas_nuevas(struct planta_uni_t *pl, struct lista_t *vigas, uint16_t ngr);
int16_t mv_pedir_correccion_vigas_mal(struct planta_uni_t *pl, int16_t avisar, int16_t modo);
void parehpa_rehacer_panyos(struct lista_t *panyos, struct planta_uni_t *pl, int16_t recalcular, int16_t modo);
void parehpa_rehacer_panyo(void *panyo);
// (bab_borra_abacos_ids: borraba.h)
struct lista_t *rv_rehacer_vigas(struct array_t *apoyosMovidos, struct array_t *posicionesAntiguas,
                                 struct array_t *apoyosEliminados, struct array_t *refEliminadas,
                                 struct array_t *pilaresNuevos, struct lista_t *vigasRehacer,
                                 struct lista_t *panyosAbacosEliminados, struct planta_uni_t *pl);
void rv_ver_vigas_dentro_panyos(struct lista_t *abacos, struct lista_t *panyos, struct planta_uni_t *pl);
// ---- job model (obra_): the job validator the job opening calls after reading
void obra_valida_obra(struct obra_t *obra);
