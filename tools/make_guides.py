#!/usr/bin/env python3
"""Writes the tutorial scripts data/Data/guide/lv<N>.json, their texts (the "Guide_" rows of
data/Data/Language.txt, in the seven languages) and switches the tutorial on in the level files
of those levels (`isOpenGuide`). Run from anywhere; the output is committed, edit this script.

A tutorial is written for levels 1 to 10 and for each level that first shows a special candy,
a blocker, a belt, a large piece or a booster (a booster's level is the first one played with
it: the level after the one whose win unlocks it). Steps:
  swap   the guided swap of a level whose start colours are fixed (levels 1 and 2): the two
         cells marked 2 and the rest of the line they make marked 1; checked to make a line
  focus  a plain step with a next button lighting the cells a test picks in the level file
  task / moves / boss   a plain step lighting the first objective box / the moves display /
         the boss display
  end    the last step ("done")
Cells are marked on the file the loader reads for the level (levels 26 to 100 have two files,
which are the same); the bubble goes to the half of the screen away from the lit cells.
"""

import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data", "Data")
LANGUAGES = ["zh_Hans", "en", "zh_Hant", "ko", "fr", "ja", "de"]  # Language.txt column order

# key: (Simplified Chinese, English, Traditional Chinese, Korean, French, Japanese, German)
TEXTS = {
    "Guide_Next": ("下一步", "Next", "下一步", "다음", "Suivant", "次へ", "Weiter"),
    "Guide_Done": ("完成", "Done", "完成", "완료", "Terminé", "完了", "Fertig"),
    "Guide_Skip": ("跳过", "Skip", "跳過", "건너뛰기", "Passer", "スキップ", "Überspringen"),
    "Guide_1_1": ("欢迎！拖动这颗糖果，把三颗同色糖果连成一线。",
                  "Welcome! Drag this candy to line up three of the same colour.",
                  "歡迎！拖動這顆糖果，把三顆同色糖果連成一線。",
                  "환영해요! 이 사탕을 끌어 같은 색 세 개를 맞추세요.",
                  "Bienvenue ! Faites glisser ce bonbon pour en aligner trois de la même couleur.",
                  "ようこそ！このキャンディをドラッグして同じ色を3つ並べよう。",
                  "Willkommen! Ziehe dieses Bonbon, um drei gleiche in eine Reihe zu bringen."),
    "Guide_1_2": ("这是关卡目标：收集这里显示的糖果。",
                  "This is your goal: collect the candies shown here.",
                  "這是關卡目標：收集這裡顯示的糖果。",
                  "이것이 목표예요: 여기 보이는 사탕을 모으세요.",
                  "Voici votre objectif : récoltez les bonbons affichés ici.",
                  "これが目標：ここに出ているキャンディを集めよう。",
                  "Das ist dein Ziel: Sammle die hier gezeigten Bonbons."),
    "Guide_1_3": ("每次交换用掉一步。注意剩余步数！",
                  "Each swap uses one move. Keep an eye on the moves left!",
                  "每次交換用掉一步。注意剩餘步數！",
                  "사탕을 바꿀 때마다 한 번씩 줄어요. 남은 이동 횟수를 확인하세요!",
                  "Chaque échange coûte un coup. Surveillez les coups restants !",
                  "入れ替えるたびに1手使うよ。残りの手数に注意！",
                  "Jeder Tausch kostet einen Zug. Behalte die restlichen Züge im Blick!"),
    "Guide_1_4": ("在步数用完前完成目标就能过关。祝你好运！",
                  "Meet the goal before your moves run out to win. Good luck!",
                  "在步數用完前完成目標就能過關。祝你好運！",
                  "이동 횟수가 끝나기 전에 목표를 달성하면 승리해요. 행운을 빌어요!",
                  "Atteignez l'objectif avant la fin de vos coups pour gagner. Bonne chance !",
                  "手数がなくなる前に目標を達成すればクリア。がんばって！",
                  "Erfülle das Ziel, bevor deine Züge ausgehen. Viel Glück!"),
    "Guide_2_1": ("交换这两颗糖果，连成三颗一线。",
                  "Swap these two candies to make a line of three.",
                  "交換這兩顆糖果，連成三顆一線。",
                  "이 두 사탕을 바꿔 세 개를 한 줄로 맞추세요.",
                  "Échangez ces deux bonbons pour en aligner trois.",
                  "この2つを入れ替えて3つ並べよう。",
                  "Tausche diese zwei Bonbons, um eine Dreierreihe zu bilden."),
    "Guide_2_2": ("这次有两个目标：两种颜色都要收集。",
                  "Two goals this time: collect both colours.",
                  "這次有兩個目標：兩種顏色都要收集。",
                  "이번에는 목표가 두 개예요: 두 색을 모두 모으세요.",
                  "Deux objectifs cette fois : récoltez les deux couleurs.",
                  "今回は目標が2つ。両方の色を集めよう。",
                  "Diesmal zwei Ziele: Sammle beide Farben."),
    "Guide_2_3": ("四颗或更多连成一线会变成特殊糖果。试试看！",
                  "Line up four or more to make a special candy. Give it a try!",
                  "四顆或更多連成一線會變成特殊糖果。試試看！",
                  "네 개 이상 맞추면 특별한 사탕이 생겨요. 해 보세요!",
                  "Alignez-en quatre ou plus pour créer un bonbon spécial. Essayez !",
                  "4つ以上並べるとスペシャルキャンディができるよ。やってみよう！",
                  "Bilde eine Reihe aus vier oder mehr für ein Spezialbonbon. Probier es!"),
    "Guide_End": ("在步数用完前完成目标。加油！",
                  "Reach the goal before the moves run out. You can do it!",
                  "在步數用完前完成目標。加油！",
                  "이동 횟수가 끝나기 전에 목표를 달성하세요. 할 수 있어요!",
                  "Atteignez l'objectif avant la fin des coups. Vous pouvez le faire !",
                  "手数がなくなる前に目標を達成しよう。きっとできる！",
                  "Erreiche das Ziel, bevor die Züge ausgehen. Du schaffst das!"),
    "Guide_Striped": ("条纹糖果能消除一整行或一整列。把它和两颗同色糖果连成一线！",
                      "A striped candy clears a whole row or column. Match it with two of its colour!",
                      "條紋糖果能消除一整行或一整列。把它和兩顆同色糖果連成一線！",
                      "줄무늬 사탕은 한 줄 전체를 없애요. 같은 색 두 개와 맞춰 보세요!",
                      "Un bonbon rayé vide toute une ligne ou colonne. Alignez-le avec deux bonbons de sa couleur !",
                      "ストライプキャンディは1列まるごと消すよ。同じ色2つとそろえよう！",
                      "Ein Streifenbonbon räumt eine ganze Reihe oder Spalte. Verbinde es mit zwei seiner Farbe!"),
    "Guide_Wrapped": ("包装糖果会爆炸两次，清除周围的糖果。",
                      "A wrapped candy explodes twice and clears the candies around it.",
                      "包裝糖果會爆炸兩次，清除周圍的糖果。",
                      "포장 사탕은 두 번 터지며 주변 사탕을 없애요.",
                      "Un bonbon emballé explose deux fois et détruit les bonbons autour.",
                      "包みキャンディは2回爆発してまわりを消すよ。",
                      "Ein Bonbon im Papier explodiert zweimal und räumt alles um sich herum."),
    "Guide_MakeWrapped": ("把五颗糖果排成L形或T形，就能做出包装糖果。",
                          "Line up five candies in an L or a T to make a wrapped candy.",
                          "把五顆糖果排成L形或T形，就能做出包裝糖果。",
                          "사탕 다섯 개를 L자나 T자로 맞추면 포장 사탕이 생겨요.",
                          "Alignez cinq bonbons en L ou en T pour créer un bonbon emballé.",
                          "5つをL字かT字に並べると包みキャンディができるよ。",
                          "Fünf Bonbons in L- oder T-Form ergeben ein Bonbon im Papier."),
    "Guide_Cross": ("十字糖果会同时清除它所在的整行和整列。",
                    "A cross candy clears its whole row and column at once.",
                    "十字糖果會同時清除它所在的整行和整列。",
                    "십자 사탕은 가로줄과 세로줄을 한 번에 없애요.",
                    "Un bonbon en croix vide sa ligne et sa colonne d'un coup.",
                    "十字キャンディは縦と横の列を一度に消すよ。",
                    "Ein Kreuzbonbon räumt seine Reihe und Spalte auf einmal."),
    "Guide_ColourBomb": ("彩色炸弹！把它和一颗糖果交换，就能消除所有同色糖果。",
                         "The colour bomb! Swap it with a candy to clear every candy of that colour.",
                         "彩色炸彈！把它和一顆糖果交換，就能消除所有同色糖果。",
                         "컬러 폭탄! 사탕과 바꾸면 그 색 사탕이 모두 사라져요.",
                         "La bombe de couleur ! Échangez-la avec un bonbon pour détruire tous ceux de sa couleur.",
                         "カラーボム！キャンディと入れ替えると同じ色がぜんぶ消えるよ。",
                         "Die Farbbombe! Tausche sie mit einem Bonbon, um alle dieser Farbe zu entfernen."),
    "Guide_EmptyCells": ("有些格子一开始是空的，糖果会落下来填满它们。",
                         "Some cells start empty: candies fall in to fill them.",
                         "有些格子一開始是空的，糖果會落下來填滿它們。",
                         "처음에 비어 있는 칸도 있어요. 사탕이 떨어져 채워요.",
                         "Certaines cases sont vides au départ : les bonbons tombent pour les remplir.",
                         "最初は空のマスもあるよ。キャンディが落ちてきて埋まるよ。",
                         "Manche Felder sind anfangs leer: Bonbons fallen hinein."),
    "Guide_TwoSpecials": ("把两颗特殊糖果交换在一起，会产生更大的爆炸！",
                          "Swap two special candies together for an even bigger blast!",
                          "把兩顆特殊糖果交換在一起，會產生更大的爆炸！",
                          "특별한 사탕 두 개를 서로 바꾸면 더 크게 터져요!",
                          "Échangez deux bonbons spéciaux ensemble pour une explosion encore plus grande !",
                          "スペシャル同士を入れ替えるともっと大きな爆発に！",
                          "Tausche zwei Spezialbonbons miteinander für eine noch größere Explosion!"),
    "Guide_TwoBombs": ("两颗彩色炸弹交换在一起，能清空整个棋盘！",
                       "Two colour bombs swapped together clear the whole board!",
                       "兩顆彩色炸彈交換在一起，能清空整個棋盤！",
                       "컬러 폭탄 두 개를 바꾸면 판 전체가 사라져요!",
                       "Deux bombes de couleur échangées ensemble vident tout le plateau !",
                       "カラーボム同士を入れ替えると盤面がぜんぶ消えるよ！",
                       "Zwei getauschte Farbbomben räumen das ganze Spielfeld!"),
    "Guide_Spoon": ("新道具：勺子！点一颗糖果就能把它舀走。",
                    "New booster: the spoon! Tap any candy to scoop it away.",
                    "新道具：勺子！點一顆糖果就能把它舀走。",
                    "새 부스터: 숟가락! 사탕을 누르면 떠서 없애요.",
                    "Nouveau bonus : la cuillère ! Touchez un bonbon pour l'enlever.",
                    "新しいブースター：スプーン！キャンディをタップしてすくい取ろう。",
                    "Neuer Booster: der Löffel! Tippe ein Bonbon an, um es wegzulöffeln."),
    "Guide_Shuffle": ("新道具：洗牌！它会把棋盘上的糖果重新打乱。",
                      "New booster: the shuffle mixes up every candy on the board.",
                      "新道具：洗牌！它會把棋盤上的糖果重新打亂。",
                      "새 부스터: 섞기! 판의 사탕을 모두 섞어요.",
                      "Nouveau bonus : le mélange redistribue tous les bonbons du plateau.",
                      "新しいブースター：シャッフル！盤面のキャンディを混ぜ直すよ。",
                      "Neuer Booster: Mischen ordnet alle Bonbons auf dem Feld neu."),
    "Guide_PreBooster": ("新功能：开始关卡前可以在面板上选择道具，比如额外步数。",
                         "New: before a level you can pick boosters on its start panel, such as extra moves.",
                         "新功能：開始關卡前可以在面板上選擇道具，比如額外步數。",
                         "새 기능: 레벨 시작 전에 추가 이동 같은 부스터를 고를 수 있어요.",
                         "Nouveau : avant un niveau, choisissez des bonus sur son panneau, comme des coups en plus.",
                         "新機能：レベルの前に手数アップなどのブースターを選べるよ。",
                         "Neu: Vor einem Level kannst du Booster wählen, zum Beispiel Extrazüge."),
    "Guide_Brush": ("新道具：刷子！点一颗糖果，清除它所在的行和列。",
                    "New booster: the brush! Tap a candy to clear its row and its column.",
                    "新道具：刷子！點一顆糖果，清除它所在的行和列。",
                    "새 부스터: 붓! 사탕을 누르면 가로줄과 세로줄을 없애요.",
                    "Nouveau bonus : le pinceau ! Touchez un bonbon pour vider sa ligne et sa colonne.",
                    "新しいブースター：ブラシ！タップしたキャンディの縦横の列を消すよ。",
                    "Neuer Booster: der Pinsel! Tippe ein Bonbon an, um Reihe und Spalte zu räumen."),
    "Guide_Dropper": ("新道具：滴管！点一颗糖果，清除所有同色糖果。",
                      "New booster: the dropper! Tap a candy to clear every candy of its colour.",
                      "新道具：滴管！點一顆糖果，清除所有同色糖果。",
                      "새 부스터: 스포이트! 사탕을 누르면 같은 색이 모두 사라져요.",
                      "Nouveau bonus : la pipette ! Touchez un bonbon pour détruire tous ceux de sa couleur.",
                      "新しいブースター：スポイト！タップした色のキャンディがぜんぶ消えるよ。",
                      "Neuer Booster: die Pipette! Tippe ein Bonbon an, um alle seiner Farbe zu entfernen."),
    "Guide_Cream": ("新道具：奶油！点一颗糖果，把它变成特殊糖果。",
                    "New booster: the cream! Tap a candy to turn it into a special candy.",
                    "新道具：奶油！點一顆糖果，把它變成特殊糖果。",
                    "새 부스터: 크림! 사탕을 누르면 특별한 사탕으로 바뀌어요.",
                    "Nouveau bonus : la crème ! Touchez un bonbon pour le rendre spécial.",
                    "新しいブースター：クリーム！タップしたキャンディがスペシャルになるよ。",
                    "Neuer Booster: die Sahne! Tippe ein Bonbon an, um es zu einem Spezialbonbon zu machen."),
    "Guide_Floor": ("在金色地砖上消除糖果，把地砖翻过来。翻完所有地砖就能过关！",
                    "Clear candies on the gold tiles to cover the board. Cover every cell to win!",
                    "在金色地磚上消除糖果，把地磚翻過來。翻完所有地磚就能過關！",
                    "금색 타일 옆에서 사탕을 없애 타일을 넓히세요. 모든 칸을 덮으면 승리!",
                    "Détruisez des bonbons sur les dalles dorées pour couvrir le plateau. Couvrez tout pour gagner !",
                    "金のタイルの上でキャンディを消してタイルを広げよう。全部おおえばクリア！",
                    "Räume Bonbons auf den Goldfliesen, um das Feld zu bedecken. Bedecke alles zum Sieg!"),
    "Guide_FloorGoal": ("目标显示还有多少格子没有被覆盖。",
                        "The goal shows how many cells are still uncovered.",
                        "目標顯示還有多少格子沒有被覆蓋。",
                        "목표에 아직 덮이지 않은 칸 수가 보여요.",
                        "L'objectif indique combien de cases restent à couvrir.",
                        "目標にはまだおおわれていないマスの数が出るよ。",
                        "Das Ziel zeigt, wie viele Felder noch frei sind."),
    "Guide_Launcher": ("发射器不会移动。在它旁边消除糖果为它充能，充满后它会发射！",
                       "The launcher never moves. Match next to it to charge it, then it fires!",
                       "發射器不會移動。在它旁邊消除糖果為它充能，充滿後它會發射！",
                       "발사기는 움직이지 않아요. 옆에서 맞춰 충전하면 발사해요!",
                       "Le lanceur ne bouge jamais. Faites des lignes à côté pour le charger, puis il tire !",
                       "ランチャーは動かないよ。となりでそろえてためると発射するよ！",
                       "Der Werfer bewegt sich nie. Bilde daneben Reihen, um ihn zu laden, dann feuert er!"),
    "Guide_Cookie": ("饼干挡住了格子。在旁边消除糖果就能打碎它们。",
                     "Cookies block the cells. Match candies next to them to break them.",
                     "餅乾擋住了格子。在旁邊消除糖果就能打碎它們。",
                     "쿠키가 칸을 막아요. 옆에서 사탕을 맞추면 부서져요.",
                     "Les cookies bloquent les cases. Faites des lignes à côté pour les casser.",
                     "クッキーがマスをふさいでいるよ。となりでそろえてこわそう。",
                     "Kekse blockieren Felder. Bilde daneben Reihen, um sie zu zerbrechen."),
    "Guide_Crate": ("木箱里的糖果不能移动。在旁边消除糖果就能打破木箱。",
                    "Candies in crates cannot move. Match next to a crate to break it.",
                    "木箱裡的糖果不能移動。在旁邊消除糖果就能打破木箱。",
                    "상자 안의 사탕은 움직일 수 없어요. 옆에서 맞춰 상자를 부수세요.",
                    "Les bonbons en caisse ne bougent pas. Faites une ligne à côté pour casser la caisse.",
                    "箱の中のキャンディは動かせないよ。となりでそろえて箱をこわそう。",
                    "Bonbons in Kisten bewegen sich nicht. Bilde daneben eine Reihe, um die Kiste zu knacken."),
    "Guide_DoubleCrate": ("双层木箱需要打两次。",
                          "Double crates need two hits to break.",
                          "雙層木箱需要打兩次。",
                          "이중 상자는 두 번 쳐야 부서져요.",
                          "Les caisses doubles doivent être frappées deux fois.",
                          "二重の箱は2回当てるとこわれるよ。",
                          "Doppelkisten brauchen zwei Treffer."),
    "Guide_Lock": ("被锁住的糖果不能移动。用它连成一线就能打开锁。",
                   "Locked candies cannot be moved. Match them to open the lock.",
                   "被鎖住的糖果不能移動。用它連成一線就能打開鎖。",
                   "잠긴 사탕은 움직일 수 없어요. 그 사탕으로 줄을 맞추면 풀려요.",
                   "Les bonbons verrouillés ne bougent pas. Alignez-les pour ouvrir le cadenas.",
                   "ロックされたキャンディは動かせないよ。そろえるとロックが外れるよ。",
                   "Verschlossene Bonbons lassen sich nicht bewegen. Bilde mit ihnen eine Reihe, um das Schloss zu öffnen."),
    "Guide_Flea": ("跳蚤每走一步就会跳来跳去。在它旁边消除糖果来抓住它！",
                   "Fleas hop about after every move. Match next to one to catch it!",
                   "跳蚤每走一步就會跳來跳去。在牠旁邊消除糖果來抓住牠！",
                   "벼룩은 이동할 때마다 뛰어다녀요. 옆에서 맞춰 잡으세요!",
                   "Les puces sautent après chaque coup. Faites une ligne à côté pour en attraper une !",
                   "ノミは1手ごとにぴょんと跳ぶよ。となりでそろえてつかまえよう！",
                   "Flöhe hüpfen nach jedem Zug. Bilde daneben eine Reihe, um einen zu fangen!"),
    "Guide_BigFlea": ("大跳蚤被击中后会分裂成小跳蚤。",
                      "A big flea splits into little fleas when it is hit.",
                      "大跳蚤被擊中後會分裂成小跳蚤。",
                      "큰 벼룩은 맞으면 작은 벼룩으로 나뉘어요.",
                      "Une grosse puce se divise en petites puces quand elle est touchée.",
                      "大きなノミは当たると小さなノミに分かれるよ。",
                      "Ein großer Floh teilt sich bei einem Treffer in kleine Flöhe."),
    "Guide_Wall": ("墙挡住了格子之间的交换和下落。在旁边消除糖果来削弱它。",
                   "Walls between cells stop swaps and falling candies. Match beside them to wear them down.",
                   "牆擋住了格子之間的交換和下落。在旁邊消除糖果來削弱它。",
                   "벽은 칸 사이의 교환과 낙하를 막아요. 옆에서 맞춰 약하게 만드세요.",
                   "Les murs entre les cases bloquent échanges et chutes. Faites des lignes à côté pour les user.",
                   "マスの間の壁は入れ替えと落下を止めるよ。となりでそろえてけずろう。",
                   "Wände zwischen Feldern stoppen Tausch und Fallen. Bilde daneben Reihen, um sie abzutragen."),
    "Guide_Jelly": ("果冻每走一步都会蔓延。清除所有果冻就能过关！",
                    "Jelly spreads after each move. Clear all of it to win!",
                    "果凍每走一步都會蔓延。清除所有果凍就能過關！",
                    "젤리는 이동할 때마다 퍼져요. 모두 없애면 승리!",
                    "La gelée s'étend après chaque coup. Faites-la toute disparaître pour gagner !",
                    "ゼリーは1手ごとに広がるよ。ぜんぶ消せばクリア！",
                    "Gelee breitet sich nach jedem Zug aus. Entferne alles, um zu gewinnen!"),
    "Guide_JellyMachine": ("双层果冻要打两次；果冻机会不断制造新果冻。",
                           "Double jelly takes two hits, and the jelly machine keeps making more.",
                           "雙層果凍要打兩次；果凍機會不斷製造新果凍。",
                           "이중 젤리는 두 번 쳐야 하고, 젤리 기계는 계속 젤리를 만들어요.",
                           "La gelée double demande deux coups, et la machine à gelée en produit sans cesse.",
                           "二重ゼリーは2回必要。ゼリーマシンはどんどん作るよ。",
                           "Doppelgelee braucht zwei Treffer, und die Geleemaschine macht ständig neues."),
    "Guide_ColourLock": ("彩色锁只有用同色糖果才能打开。",
                         "A colour lock only opens for a match of its own colour.",
                         "彩色鎖只有用同色糖果才能打開。",
                         "색 자물쇠는 같은 색을 맞춰야만 열려요.",
                         "Un verrou de couleur ne s'ouvre qu'avec une ligne de sa couleur.",
                         "カラーロックは同じ色をそろえたときだけ開くよ。",
                         "Ein Farbschloss öffnet sich nur mit einer Reihe seiner Farbe."),
    "Guide_Collector": ("收集器会收集在它旁边消除的糖果颜色。",
                        "The collector gathers the colours you match next to it.",
                        "收集器會收集在它旁邊消除的糖果顏色。",
                        "수집기는 옆에서 맞춘 색을 모아요.",
                        "Le collecteur récolte les couleurs alignées à côté de lui.",
                        "コレクターはとなりでそろえた色を集めるよ。",
                        "Der Sammler sammelt die Farben, die du daneben verbindest."),
    "Guide_SpecialLauncher": ("特殊发射器充满后会把糖果变成特殊糖果。",
                              "A special launcher, once charged, turns candies into special ones.",
                              "特殊發射器充滿後會把糖果變成特殊糖果。",
                              "특수 발사기는 충전되면 사탕을 특별한 사탕으로 바꿔요.",
                              "Un lanceur spécial chargé transforme des bonbons en bonbons spéciaux.",
                              "スペシャルランチャーはたまるとキャンディをスペシャルに変えるよ。",
                              "Ein geladener Spezialwerfer verwandelt Bonbons in Spezialbonbons."),
    "Guide_Chain": ("锁链把这些格子连在一起。打开锁链的锁就能让它松开。",
                    "A chain holds these cells together. Break its locks to set it free.",
                    "鎖鏈把這些格子連在一起。打開鎖鏈的鎖就能讓它鬆開。",
                    "사슬이 이 칸들을 묶고 있어요. 자물쇠를 부수면 풀려요.",
                    "Une chaîne retient ces cases. Cassez ses cadenas pour la libérer.",
                    "くさりがマスをつないでいるよ。錠をこわすとほどけるよ。",
                    "Eine Kette hält diese Felder fest. Knacke ihre Schlösser, um sie zu lösen."),
    "Guide_ChangingCandy": ("变色糖果每走一步都会换颜色。",
                            "Colour-changing candies switch colour after every move.",
                            "變色糖果每走一步都會換顏色。",
                            "색이 변하는 사탕은 이동할 때마다 색이 바뀌어요.",
                            "Les bonbons caméléons changent de couleur après chaque coup.",
                            "色が変わるキャンディは1手ごとに色が変わるよ。",
                            "Wechselbonbons ändern nach jedem Zug ihre Farbe."),
    "Guide_Belt": ("传送带每走一步都会把糖果往前送一格。",
                   "Conveyor belts carry the candies one cell along after every move.",
                   "傳送帶每走一步都會把糖果往前送一格。",
                   "컨베이어 벨트는 이동할 때마다 사탕을 한 칸씩 옮겨요.",
                   "Les tapis roulants déplacent les bonbons d'une case après chaque coup.",
                   "ベルトコンベアは1手ごとにキャンディを1マス運ぶよ。",
                   "Förderbänder tragen die Bonbons nach jedem Zug ein Feld weiter."),
    "Guide_IceCream": ("冰淇淋藏在方块下面。清除它上面的所有方块就能收集它！",
                       "Ice cream hides under the blocks. Clear every block on it to collect it!",
                       "冰淇淋藏在方塊下面。清除它上面的所有方塊就能收集它！",
                       "아이스크림이 블록 아래 숨어 있어요. 위의 블록을 모두 없애면 모아요!",
                       "Une glace se cache sous les blocs. Détruisez tous ceux qui la couvrent pour la récolter !",
                       "ブロックの下にアイスがかくれているよ。上のブロックをぜんぶ消して集めよう！",
                       "Unter den Blöcken steckt Eis. Räume alle Blöcke darüber, um es zu sammeln!"),
    "Guide_Sand": ("沙子和多层饼干需要多打几次才会消失。",
                   "Sand and layered cookies need more hits before they are gone.",
                   "沙子和多層餅乾需要多打幾次才會消失。",
                   "모래와 여러 겹 쿠키는 여러 번 쳐야 사라져요.",
                   "Le sable et les cookies à étages demandent plusieurs coups.",
                   "砂と重なったクッキーは何回か当てないと消えないよ。",
                   "Sand und mehrschichtige Kekse brauchen mehrere Treffer."),
    "Guide_Boss": ("首领来了！你收集的每个目标都会削减它的体力。",
                   "A boss! Every goal you collect drains its health bar.",
                   "首領來了！你收集的每個目標都會削減牠的體力。",
                   "보스예요! 목표를 모을 때마다 체력 막대가 줄어요.",
                   "Un boss ! Chaque objectif récolté vide sa barre de vie.",
                   "ボスだ！目標を集めるたびに体力ゲージが減るよ。",
                   "Ein Boss! Jedes gesammelte Ziel leert seinen Lebensbalken."),
    "Guide_BossCandies": ("这个首领没有目标：每消除一颗普通糖果就打它一下。",
                          "This boss has no goals: every plain candy you clear hits it once.",
                          "這個首領沒有目標：每消除一顆普通糖果就打牠一下。",
                          "이 보스는 목표가 없어요: 일반 사탕을 없앨 때마다 한 번씩 맞아요.",
                          "Ce boss n'a pas d'objectif : chaque bonbon normal détruit le frappe une fois.",
                          "このボスには目標がないよ。ふつうのキャンディを消すたびに1回当たるよ。",
                          "Dieser Boss hat keine Ziele: Jedes normale Bonbon, das du räumst, trifft ihn einmal."),
    "Guide_BossStrike": ("每隔几步，首领会反击，把一些糖果变成巧克力。",
                         "Every few moves the boss strikes back and turns candies into chocolate.",
                         "每隔幾步，首領會反擊，把一些糖果變成巧克力。",
                         "몇 번 이동할 때마다 보스가 반격해 사탕을 초콜릿으로 바꿔요.",
                         "Tous les quelques coups, le boss riposte et change des bonbons en chocolat.",
                         "数手ごとにボスが反撃して、キャンディをチョコに変えるよ。",
                         "Alle paar Züge schlägt der Boss zurück und macht Bonbons zu Schokolade."),
    "Guide_Chute": ("糖果会沿着弯道传送带转弯前进。",
                    "Candies follow the belt around its corners.",
                    "糖果會沿著彎道傳送帶轉彎前進。",
                    "사탕은 벨트를 따라 모퉁이를 돌아가요.",
                    "Les bonbons suivent le tapis dans ses virages.",
                    "キャンディはベルトに沿ってカーブを曲がるよ。",
                    "Bonbons folgen dem Band um seine Kurven."),
}


def obj_key(*keys):
    return lambda f: f["obj"][0] in keys


def top_key(*keys):
    return lambda f: f["top"][0] in keys


def barrier_key(*keys):
    return lambda f: f["barrier"][0] in keys


def any_of(*tests):
    return lambda f: any(t(f) for t in tests)


SPECIAL = lambda *k: (lambda f: f["obj"][1] in k)  # noqa: E731 (obj field 1: 1 H, 2 V, 3 L, 4 T, 7 C)

# Level: steps. ("focus", text, cells) lights the cells the test picks; ("note", text) shows only
# the bubble; ("swap", text, (r, c), (r, c)) is a guided swap (rows from the top).
TUTORIALS = {
    1: [("swap", "Guide_1_1", (3, 2), (2, 2)), ("task", "Guide_1_2"), ("moves", "Guide_1_3"),
        ("end", "Guide_1_4")],
    2: [("swap", "Guide_2_1", (4, 4), (4, 5)), ("task", "Guide_2_2"), ("end", "Guide_2_3")],
    3: [("focus", "Guide_Striped", SPECIAL("1", "2")), ("end", "Guide_End")],
    4: [("focus", "Guide_Wrapped", SPECIAL("3")), ("note", "Guide_Spoon"),
        ("end", "Guide_MakeWrapped")],
    5: [("focus", "Guide_Wrapped", SPECIAL("3")), ("end", "Guide_MakeWrapped")],
    6: [("focus", "Guide_Cross", SPECIAL("4")), ("note", "Guide_Shuffle"), ("end", "Guide_End")],
    7: [("focus", "Guide_ColourBomb", SPECIAL("7")),
        ("focus", "Guide_EmptyCells", lambda f: f["sub"][0] == "K"), ("end", "Guide_End")],
    8: [("focus", "Guide_TwoSpecials", SPECIAL("1")), ("note", "Guide_PreBooster"),
        ("end", "Guide_End")],
    9: [("focus", "Guide_TwoSpecials", SPECIAL("2")), ("note", "Guide_Brush"),
        ("end", "Guide_End")],
    10: [("focus", "Guide_TwoBombs", SPECIAL("7")), ("end", "Guide_End")],
    12: [("note", "Guide_Dropper"), ("end", "Guide_End")],
    13: [("focus", "Guide_Floor", barrier_key("PDB")), ("task", "Guide_FloorGoal"),
         ("end", "Guide_End")],
    14: [("note", "Guide_PreBooster"), ("end", "Guide_End")],
    15: [("note", "Guide_Cream"), ("end", "Guide_End")],
    18: [("focus", "Guide_Launcher", obj_key("FSQ")), ("note", "Guide_PreBooster"),
         ("end", "Guide_End")],
    21: [("focus", "Guide_Cookie", barrier_key("CO1")), ("end", "Guide_End")],
    22: [("focus", "Guide_Crate", top_key("X1")), ("end", "Guide_End")],
    23: [("focus", "Guide_DoubleCrate", top_key("X2")), ("end", "Guide_End")],
    24: [("focus", "Guide_Lock", top_key("Z")), ("end", "Guide_End")],
    25: [("focus", "Guide_Flea", top_key("T")), ("end", "Guide_End")],
    26: [("focus", "Guide_BigFlea", top_key("T2")), ("end", "Guide_End")],
    27: [("focus", "Guide_Wall", lambda f: "SZ" in f["top"][0]), ("end", "Guide_End")],
    28: [("focus", "Guide_Jelly", obj_key("GD")), ("end", "Guide_End")],
    29: [("focus", "Guide_JellyMachine", obj_key("GD2", "GDFSQ")), ("end", "Guide_End")],
    30: [("focus", "Guide_ColourLock", lambda f: f["obj"][0].startswith("CL_")),
         ("end", "Guide_End")],
    31: [("focus", "Guide_Collector", obj_key("FM")), ("task", "Guide_1_2"),
         ("end", "Guide_End")],
    32: [("focus", "Guide_SpecialLauncher", lambda f: f["obj"][0].startswith("JNFSQ")),
         ("end", "Guide_End")],
    33: [("focus", "Guide_Chain",
          any_of(top_key("topQ", "topZ", "bgdj1"), lambda f: f["obj"][0].startswith("bgs"))),
         ("end", "Guide_End")],
    34: [("focus", "Guide_ChangingCandy", lambda f: f["obj"][0].endswith("_B")),
         ("end", "Guide_End")],
    35: [("focus", "Guide_Belt", lambda f: f["transfer"][0] != "N"), ("end", "Guide_End")],
    36: [("focus", "Guide_IceCream", lambda f: f["ice"][0] != "X", "ice"),
         ("focus", "Guide_Sand", barrier_key("SAND", "CO2")), ("end", "Guide_End")],
    37: [("focus", "Guide_Chute", lambda f: f["transfer"][0].startswith("C")),
         ("end", "Guide_End")],
    # The first boss level, and the first boss worn down by plain candies.
    40: [("boss", "Guide_Boss"), ("note", "Guide_BossStrike"), ("end", "Guide_End")],
    60: [("boss", "Guide_BossCandies"), ("end", "Guide_End")],
}

MAX_LIT = 18  # cells lit by one step, in file order
# The cells a large piece covers from its anchor (rows down, columns right, top row first).
ICE_EXTENT = {"IC2V": (2, 1), "IC2H": (1, 2), "IC4": (2, 2), "IC6V": (3, 2), "IC6H": (2, 3),
              "IC8V": (4, 2), "IC8H": (2, 4), "IC12": (3, 4)}

# Where the screen shows the board (the game screen's layout): between the HUD and the banner.
BOARD_TOP, BOARD_BOTTOM, MAX_CELL, MARGIN = 370.0, 1164.0, 88.0, 24.0
BUBBLE_LOW, BUBBLE_HIGH = -360, 120  # bubble places (y up from the screen centre)


def level_files(n):
    if n < 26:
        return [f"lv{n}_1.json"]
    if n <= 100:
        return [f"lv{n}_1.json", f"lv{n}.json"]
    return [f"lv{n}.json"]


def fields(level, r, c):
    return {layer: level["board"][layer][r][c].split("#")
            for layer in ("obj", "top", "barrier", "ice", "transfer", "sub")}


def cell_screen_y(level, r):
    size = level["board"]["visibleSize"]
    w, h = size["width"], size["height"]
    cell = min((720 - 2 * MARGIN) / w, (BOARD_BOTTOM - BOARD_TOP) / h, MAX_CELL)
    return (BOARD_TOP + BOARD_BOTTOM) / 2 - cell * h / 2 + cell * (r + 0.5)


def lit_marks(level, test, grow=None):
    """Marks of the cells `test` picks (with "ice", every cell of the large piece anchored
    there) and the rows lit."""
    size = level["board"]["visibleSize"]
    w, h = size["width"], size["height"]
    marks = [["0"] * w for _ in range(h)]
    lit = []
    for r in range(h):
        for c in range(w):
            f = fields(level, r, c)
            if f["sub"][0] == "N" or not test(f):
                continue
            rows, cols = ICE_EXTENT.get(f["ice"][0], (1, 1)) if grow == "ice" else (1, 1)
            for rr in range(r, min(r + rows, h)):
                for cc in range(c, min(c + cols, w)):
                    if marks[rr][cc] == "0" and len(lit) < MAX_LIT:
                        marks[rr][cc] = "1"
                        lit.append(rr)
    return marks, lit


def bubble_place(level, lit):
    """The bubble's place: the half of the screen that hides fewer lit cells (on a tie, the
    half away from the middle of them)."""
    low_centre, high_centre = 640 - BUBBLE_LOW, 640 - (BUBBLE_HIGH + 80)
    half = 274 / 2
    ys = [cell_screen_y(level, r) for r in lit]
    hidden_low = sum(1 for y in ys if abs(y - low_centre) < half)
    hidden_high = sum(1 for y in ys if abs(y - high_centre) < half)
    if hidden_low != hidden_high:
        return BUBBLE_LOW if hidden_low < hidden_high else BUBBLE_HIGH + 80
    mean = sum(ys) / len(ys)
    return BUBBLE_LOW if mean < (BOARD_TOP + BOARD_BOTTOM) / 2 else BUBBLE_HIGH + 80


def swap_marks(number, level, a, b):
    """The guided swap's marks: it must make a line of the fixed start colours."""
    size = level["board"]["visibleSize"]
    w, h = size["width"], size["height"]
    colour = [[fields(level, r, c)["obj"][0] for c in range(w)] for r in range(h)]
    (ar, ac), (br, bc) = a, b
    if abs(ar - br) + abs(ac - bc) != 1:
        sys.exit(f"level {number}: the guided swap's cells are not neighbours")
    colour[ar][ac], colour[br][bc] = colour[br][bc], colour[ar][ac]
    marks = [["0"] * w for _ in range(h)]
    made = False
    for r in range(h):
        for c in range(w):
            k = colour[r][c]
            if k not in "ABCDEF" or not k:
                continue
            for dr, dc in ((0, 1), (1, 0)):
                run = [(r + i * dr, c + i * dc) for i in range(3)]
                if all(0 <= rr < h and 0 <= cc < w and colour[rr][cc] == k for rr, cc in run):
                    if a in run or b in run:
                        made = True
                        for rr, cc in run:
                            marks[rr][cc] = "1"
    if not made:
        sys.exit(f"level {number}: the guided swap makes no line")
    marks[ar][ac] = marks[br][bc] = "2"
    return marks


def step(kind, text, marks=None, place=0):
    s = {"BtnText": "" if kind == "swap" else "Guide_Next", "sText": text, "sTextPosX": 0,
         "sTextPosY": place,
         "SpecialUI": {"task": "TASK", "moves": "TASKCOUNT", "boss": "WOLFUI", "end": "END"}.get(kind, ""),
         "isguideCandyContr": 1 if kind == "swap" else 0}
    if marks is not None:
        s["guideCandy"] = marks
    return s


def script(number, level):
    steps = {}
    for i, entry in enumerate(TUTORIALS[number], start=1):
        kind, text = entry[0], entry[1]
        if kind == "swap":
            marks = swap_marks(number, level, entry[2], entry[3])
            lit = [r for r, row in enumerate(marks) if "2" in row]
        elif kind == "focus":
            marks, lit = lit_marks(level, entry[2], entry[3] if len(entry) > 3 else None)
            if not lit:
                sys.exit(f"level {number}: step {i} lights no cell")
        else:
            marks, lit = None, []
        if kind in ("task", "moves"):
            place = BUBBLE_HIGH
        elif kind == "boss":
            place = BUBBLE_LOW  # the boss display stands above the board
        elif lit:
            place = bubble_place(level, lit)
        else:
            place = 0
        steps[f"Setp{i}"] = step(kind, text, marks, place)
    return {"guideListCount": len(steps), "guideList": steps}


def dump_script(doc):
    """Indented, with each row of cell marks on one line."""
    text = json.dumps(doc, indent=2, ensure_ascii=False)
    return re.sub(r"\[\s+((?:\"\d\",?\s*)+)\]",
                  lambda m: "[" + ", ".join(re.findall(r"\"\d\"", m.group(1))) + "]", text)


def write_texts():
    path = os.path.join(DATA, "Language.txt")
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    kept = [l for l in lines if not l.startswith("Guide_")]
    at = next(i for i, l in enumerate(lines) if l.startswith("Guide_"))
    at -= sum(1 for l in lines[:at] if l.startswith("Guide_"))
    rows = []
    for key, texts in TEXTS.items():
        assert len(texts) == len(LANGUAGES), key
        rows.append(",".join([key] + [t.replace(",", "|") for t in texts]) + ",")
    kept[at:at] = rows
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(kept))


def switch_on(number, names):
    """Sets `isOpenGuide` to "1" in the level's files, touching nothing else of them."""
    for name in names:
        path = os.path.join(DATA, "level", name)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        new = re.sub(r'"isOpenGuide":(\s*)"0"', r'"isOpenGuide":\1"1"', text, count=1)
        if '"isOpenGuide":' not in new.replace(" ", ""):
            sys.exit(f"{name}: no isOpenGuide member")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(new)


def main():
    os.makedirs(os.path.join(DATA, "guide"), exist_ok=True)
    for number in TUTORIALS:
        names = level_files(number)
        with open(os.path.join(DATA, "level", names[0]), encoding="utf-8") as f:
            level = json.load(f)
        with open(os.path.join(DATA, "guide", f"lv{number}.json"), "w", encoding="utf-8",
                  newline="\n") as out:
            out.write(dump_script(script(number, level)) + "\n")
        switch_on(number, names)
    write_texts()


if __name__ == "__main__":
    main()
